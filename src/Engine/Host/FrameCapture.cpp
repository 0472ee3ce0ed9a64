/*
 * Saves rendered frames as PNG files during and after a run. AfterFrame and Finish choose the
 * path, and Write reads the pixels back and stores them. A failure clears ok_, which nothing sets
 * again, so one lost picture marks the whole capture as failed.
 */
#include "Engine/Host/FrameCapture.h"

#include "Engine/Core/Log.h"
#include "Engine/Render/PngFile.h"
#include "Engine/Render/Renderer.h"

#include <cstdio>
#include <filesystem>

namespace Engine::Host
{

FrameCapture::FrameCapture(const LaunchOptions& options)
    : every_(options.screenshotEvery), dir_(options.screenshotDir),
      lastPath_(options.screenshotPath.value_or(""))
{
}

std::string FrameCapture::NumberedPath(const std::string& dir, int frame)
{
    char name[32];
    std::snprintf(name, sizeof name, "frame_%06d.png", frame);
    return (std::filesystem::path(dir) / name).string();
}

void FrameCapture::AfterFrame(int frame, Renderer& renderer)
{
    // An interval of 0 turns numbered frames off and must be tested first, as it would otherwise
    // divide by zero. With 10, frames 10, 20 and 30 are written.
    if (every_ > 0 && frame % every_ == 0)
        Write(renderer, NumberedPath(dir_, frame), false);
}

void FrameCapture::Finish(Renderer& renderer)
{
    if (!lastPath_.empty())
        Write(renderer, lastPath_, true);
}

void FrameCapture::Write(Renderer& renderer, const std::string& path, bool announce)
{
    const auto image = renderer.ReadFrame();
    if (!image)
    {
        Log::Error("No frame to capture for '" + path + "': this host renders no pixels");
        ok_ = false;
        return;
    }
    if (!PngFile::Write(path, *image))
        ok_ = false;
    else if (announce)
        Log::Info("Screenshot written: " + path);
}

} // namespace Engine::Host
