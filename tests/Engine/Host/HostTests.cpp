/*
 * Drives Host::Run through whole runs inside the test process and judges them by exit code, app
 * callbacks, log lines and files left on disk. An app is a pair of callables: the first gets the
 * context before frame 1 and registers handlers or scripted touches, the second runs when the run
 * ends. Either may be empty. The fixture makes a fresh folder path per test, and the offscreen
 * test does the same by hand, because the data folder and screenshots are real files.
 */
#include "Engine/Core/Application.h"
#include "Engine/Core/Input.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Screen.h"
#include "Engine/Core/Time.h"
#include "Engine/Host/Host.h"
#include "Engine/Host/ScriptedInput.h"
#include "Engine/Render/PngFile.h"
#include "Golden/GoldenImage.h"
#include "Support/LogCapture.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <stdexcept>
#include <unistd.h>

namespace
{
using namespace Engine;
namespace fs = std::filesystem;

class HostTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Process id and test name together keep test processes that run side by side out of each
        // other's folders.
        folder_ =
            fs::temp_directory_path() / ("cobbler-host-" + std::to_string(getpid()) + "-" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an interrupted run may have left under the same name.
        fs::remove_all(folder_);
        options_.headless = true;
        // Two levels that nobody has created yet, so a run has to make the whole path itself.
        options_.dataDir = (folder_ / "data" / "nested").string();
    }
    void TearDown() override { fs::remove_all(folder_); }

    fs::path folder_;
    Host::LaunchOptions options_;
};

TEST_F(HostTest, HeadlessRunStepsTheFramesWithScriptedTouchesThenStops)
{
    options_.frames = 5;
    options_.dt = 0.05f;
    options_.width = 300;
    options_.height = 500;
    std::vector<std::string> seen;
    int stopsAt = -1;
    // The start callback runs before any frame, so FrameCount is still 0, while the data path and
    // screen size are already set from the options.
    Host::App app{[&](Host::AppContext& context)
                  {
                      EXPECT_EQ(Time::FrameCount(), 0);
                      EXPECT_EQ(Application::PersistentDataPath(), *options_.dataDir);
                      EXPECT_EQ(Screen::Width(), 300);
                      context.input.Tap(2, {10, 20});
                      Runtime::Current().AddFrameHandler(
                          FramePhase::Update,
                          [&seen]
                          {
                              // to_string gives "0.050000", and the first four characters keep
                              // "0.05".
                              seen.push_back(std::to_string(Input::TouchCount()) + "@" +
                                             std::to_string(Time::UnscaledDeltaTime()).substr(0, 4));
                          });
                  },
                  [&] { stopsAt = Time::FrameCount(); }};
    EXPECT_EQ(Host::Host::Run(options_, app), 0);
    EXPECT_EQ(stopsAt, 5);
    // Tap(2) presses in frame 2 and releases in frame 3. The releasing touch is still listed in
    // its own frame, so frames 2 and 3 count one touch and the others none.
    EXPECT_EQ(seen, (std::vector<std::string>{"0@0.05", "1@0.05", "1@0.05", "0@0.05", "0@0.05"}));
    EXPECT_TRUE(fs::is_directory(*options_.dataDir));
}

TEST_F(HostTest, QuitEndsTheRunAndAFailedStartStillStopsAndFails)
{
    int frames = 0;
    Host::App quitting{[&](Host::AppContext&)
                       {
                           Runtime::Current().AddFrameHandler(FramePhase::Update,
                                                              [&frames]
                                                              {
                                                                  // With no frame limit set, this call is what ends
                                                                  // the loop. The counter must stop at exactly 3, so
                                                                  // no further Update may follow the quit.
                                                                  if (++frames == 3)
                                                                      Application::Quit();
                                                              });
                       },
                       nullptr};
    EXPECT_EQ(Host::Host::Run(options_, quitting), 0); // no --frames: runs until asked to quit
    EXPECT_EQ(frames, 3);

    bool stopped = false;
    // The exception must not escape Run: it becomes exit code 1 and a log line, and the stop
    // callback still gets its chance to clean up.
    Host::App failing{[](Host::AppContext&) { throw std::runtime_error("content missing"); },
                      [&] { stopped = true; }};
    TestSupport::LogCapture log;
    EXPECT_EQ(Host::Host::Run(options_, failing), 1);
    EXPECT_TRUE(stopped);
    EXPECT_TRUE(log.ContainsError("App start: content missing"));
}

TEST_F(HostTest, AnUnusableDataFolderIsAClearError)
{
    fs::create_directories(folder_);
    // A regular file sits where the folder should be, so no directory can be made there. The run
    // has to fail before the start callback is called.
    const fs::path file = folder_ / "taken";
    std::ofstream(file) << "x";
    options_.dataDir = file.string();
    bool started = false;
    TestSupport::LogCapture log;
    EXPECT_EQ(Host::Host::Run(options_, {[&](Host::AppContext&) { started = true; }, nullptr}), 1);
    EXPECT_FALSE(started);
    EXPECT_TRUE(log.ContainsError("Cannot use the data folder '" + file.string() + "'"));
}

class OffscreenHostTest : public Golden::OffscreenGlTest
{
};

TEST_F(OffscreenHostTest, WritesNumberedFramesAndTheLastFrame)
{
    // The capture folders below do not exist beforehand either, so the run must create them before
    // it writes.
    const fs::path folder = fs::temp_directory_path() / ("cobbler-capture-" + std::to_string(getpid()));
    fs::remove_all(folder);
    Host::LaunchOptions options;
    options.offscreen = true;
    options.frames = 5;
    options.width = 32;
    options.height = 48;
    options.dataDir = (folder / "data").string();
    // Every second frame of five gives frames 2 and 4. Frame 5 shows up only as the final
    // screenshot.
    options.screenshotEvery = 2;
    options.screenshotDir = (folder / "frames").string();
    options.screenshotPath = (folder / "last" / "final.png").string();
    EXPECT_EQ(Host::Host::Run(options, {}), 0);

    std::vector<std::string> written;
    for (const auto& entry : fs::directory_iterator(folder / "frames"))
        written.push_back(entry.path().filename().string());
    // Directory iteration has no defined order, so the names are sorted before comparing.
    std::sort(written.begin(), written.end());
    EXPECT_EQ(written, (std::vector<std::string>{"frame_000002.png", "frame_000004.png"}));
    const auto last = PngFile::Read(*options.screenshotPath);
    ASSERT_TRUE(last);
    EXPECT_EQ(last->Width(), 32);
    EXPECT_EQ(last->Height(), 48);
    EXPECT_EQ(last->GetPixel(0, 0).a, 255);

    // An unwritable screenshot fails the run with the reason.
    options.screenshotEvery = 0;
    options.screenshotPath = (folder / "data").string(); // a folder, not a file
    {
        TestSupport::LogCapture log;
        EXPECT_EQ(Host::Host::Run(options, {}), 1);
        EXPECT_TRUE(log.ContainsError("Cannot write the PNG file '" + *options.screenshotPath + "'"));
        EXPECT_TRUE(log.ContainsError(std::strerror(EISDIR)));
    }

    // Numbered frames that cannot be written are reported once and end the run there.
    options.screenshotPath.reset();
    options.screenshotEvery = 2;
    options.screenshotDir = (folder / "last" / "final.png").string(); // a file, not a folder
    // Far more frames than needed: stopping at 2, the first frame due for capture, shows that the
    // failed write ended the run and not the limit.
    options.frames = 50;
    int lastFrame = 0;
    TestSupport::LogCapture log;
    EXPECT_EQ(Host::Host::Run(options, {nullptr, [&] { lastFrame = Time::FrameCount(); }}), 1);
    EXPECT_EQ(lastFrame, 2);
    // Counts error lines of any text, so a second report of the same failure would be caught too.
    const auto errors = std::count_if(log.Lines().begin(), log.Lines().end(),
                                      [](const auto& line) { return line.level == LogLevel::Error; });
    EXPECT_EQ(errors, 1);
    fs::remove_all(folder);
}

} // namespace
