#pragma once

#include "Engine/Host/LaunchOptions.h"

#include <string>

namespace Engine
{
class Renderer;
}

namespace Engine::Host
{

// The screenshots a run asked for: every Nth frame as DIR/frame_NNNNNN.png, and the last frame.
class FrameCapture
{
public:
    explicit FrameCapture(const LaunchOptions& options);

    // After each frame; `frame` is the frame's number (Time::FrameCount()).
    void AfterFrame(int frame, Renderer& renderer);
    // After the last frame.
    void Finish(Renderer& renderer);
    // False once a screenshot could not be read back or written.
    bool Succeeded() const { return ok_; }

    static std::string NumberedPath(const std::string& dir, int frame);

private:
    void Write(Renderer& renderer, const std::string& path, bool announce);

    int every_;
    std::string dir_;
    std::string lastPath_;
    bool ok_ = true;
};

} // namespace Engine::Host
