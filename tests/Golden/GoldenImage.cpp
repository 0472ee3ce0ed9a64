/*
 * Runs an app offscreen, takes a screenshot and compares it pixel by pixel with a stored image.
 * The fixture first probes whether an offscreen GL context can be made and skips the test if not.
 * RenderApp then passes the screenshot through a temporary folder, and MatchesGolden either
 * compares it or, when the environment asks for it, overwrites the stored image. A failed
 * comparison writes the actual image to the output folder, with a mask of the differences when the
 * sizes agree.
 */
#include "Golden/GoldenImage.h"

#include "Engine/Host/Host.h"
#include "Engine/Render/PngFile.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <unistd.h>

namespace Golden
{
namespace fs = std::filesystem;

namespace
{
fs::path TemporaryFolder()
{
    // The counter separates folders within a process and the process id separates processes: for
    // process 4242 the first folder ends in 4242-1.
    static int counter = 0;
    const fs::path path = fs::temp_directory_path() /
                          ("cobbler-golden-" + std::to_string(getpid()) + "-" + std::to_string(++counter));
    fs::create_directories(path);
    return path;
}

// White where the images differ, black elsewhere.
Engine::Texture2D DifferenceMask(const Engine::Texture2D& a, const Engine::Texture2D& b)
{
    // Takes its size from a alone, so the caller must first make sure that both images are equally
    // large.
    Engine::Texture2D mask(a.Width(), a.Height(), {0, 0, 0, 255});
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x)
            if (!(a.GetPixel(x, y) == b.GetPixel(x, y)))
                mask.SetPixel(x, y, {255, 255, 255, 255});
    return mask;
}
} // namespace

bool OffscreenGlAvailable(std::string& reason)
{
    // -1 is untried, 0 failed, 1 worked. The probe runs once, and why keeps its error so that
    // later callers get the same reason.
    static int available = -1;
    static std::string why;
    if (available < 0)
    {
        Engine::Gl::GlContext::Options options;
        options.width = 16;
        options.height = 16;
        options.offscreen = true;
        // The context itself is dropped at once; only success or failure is kept.
        available = Engine::Gl::GlContext::Create(options, why) ? 1 : 0;
    }
    reason = why;
    return available == 1;
}

std::unique_ptr<Engine::Gl::GlContext> MakeOffscreenContext(int width, int height)
{
    Engine::Gl::GlContext::Options options;
    options.width = width;
    options.height = height;
    options.offscreen = true;
    std::string error;
    return Engine::Gl::GlContext::Create(options, error);
}

void OffscreenGlTest::SetUp()
{
    std::string reason;
    if (!OffscreenGlAvailable(reason))
        GTEST_SKIP() << "No offscreen OpenGL context can be made here: " << reason;
}

std::unique_ptr<Engine::Texture2D> RenderApp(const Engine::Host::App& app, int width, int height, int frames)
{
    const fs::path folder = TemporaryFolder();
    Engine::Host::LaunchOptions options;
    options.offscreen = true;
    options.frames = frames;
    options.width = width;
    options.height = height;
    options.dataDir = (folder / "data").string();
    options.screenshotPath = (folder / "frame.png").string();
    std::unique_ptr<Engine::Texture2D> frame;
    // The frame stays null if the run fails. It is read before the folder is removed.
    if (Engine::Host::Host::Run(options, app) == 0)
        frame = Engine::PngFile::Read(*options.screenshotPath);
    std::error_code ec;
    // With an error code the removal reports failure instead of throwing, so a failed clean-up
    // does not cost the frame.
    fs::remove_all(folder, ec);
    return frame;
}

::testing::AssertionResult MatchesGolden(const std::string& name, const Engine::Texture2D& actual)
{
    const fs::path golden = fs::path(COBBLER_GOLDEN_DIR) / (name + ".png");
    const fs::path actualPath = fs::path(COBBLER_GOLDEN_OUTPUT_DIR) / (name + ".png");
    const char* update = std::getenv("COBBLER_UPDATE_GOLDENS");
    // Unset, empty and "0" mean compare; any other value overwrites the golden, and the test then
    // passes without a comparison.
    if (update && *update && std::string(update) != "0")
    {
        if (!Engine::PngFile::Write(golden.string(), actual))
            return ::testing::AssertionFailure() << "cannot write the golden " << golden;
        return ::testing::AssertionSuccess() << "golden " << golden << " updated";
    }

    const auto expected = fs::exists(golden) ? Engine::PngFile::Read(golden.string()) : nullptr;
    std::string problem;
    if (!expected)
        problem = "there is no golden image " + golden.string();
    else if (expected->Width() != actual.Width() || expected->Height() != actual.Height())
        problem = "the golden " + golden.string() + " is " + std::to_string(expected->Width()) + "x" +
                  std::to_string(expected->Height()) + ", the frame " + std::to_string(actual.Width()) + "x" +
                  std::to_string(actual.Height());
    else
    {
        int differing = 0;
        int maxDelta = 0;
        // The box starts inside out, so the first differing pixel sets both ends: (3, 7) and then
        // (9, 2) give x 3..9, y 2..7.
        int x0 = actual.Width(), y0 = actual.Height(), x1 = -1, y1 = -1;
        for (int y = 0; y < actual.Height(); ++y)
            for (int x = 0; x < actual.Width(); ++x)
            {
                const Engine::Color32 a = actual.GetPixel(x, y);
                const Engine::Color32 e = expected->GetPixel(x, y);
                if (a == e)
                    continue;
                ++differing;
                // The channels are widened to int before the subtraction, so 10 - 250 is -240 and
                // counts as 240.
                maxDelta = std::max({maxDelta, std::abs(a.r - e.r), std::abs(a.g - e.g), std::abs(a.b - e.b),
                                     std::abs(a.a - e.a)});
                x0 = std::min(x0, x);
                y0 = std::min(y0, y);
                x1 = std::max(x1, x);
                y1 = std::max(y1, y);
            }
        if (differing == 0)
            return ::testing::AssertionSuccess();
        problem = std::to_string(differing) + " pixel(s) differ from " + golden.string() +
                  " (largest channel step " + std::to_string(maxDelta) + ", in x " + std::to_string(x0) +
                  ".." + std::to_string(x1) + ", y " + std::to_string(y0) + ".." + std::to_string(y1) +
                  " from the bottom-left)";
        Engine::PngFile::Write((fs::path(COBBLER_GOLDEN_OUTPUT_DIR) / (name + ".diff.png")).string(),
                               DifferenceMask(actual, *expected));
    }
    // Reached for a missing golden and a wrong size too, so those cases also have an image to
    // copy.
    Engine::PngFile::Write(actualPath.string(), actual);
    return ::testing::AssertionFailure()
           << problem << ". The actual image is " << actualPath << "; if it looks right, copy it to "
           << golden << " (or rerun with COBBLER_UPDATE_GOLDENS=1).";
}

} // namespace Golden
