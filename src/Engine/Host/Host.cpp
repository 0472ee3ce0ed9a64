/*
 * Runs one app session from set-up to exit code. Run resolves the data folder, builds the runtime
 * and graphics, starts the app, then loops: step the runtime, swap, capture, test for an end,
 * pace. SDL events are read inside the step by a frame handler, which only raises a flag when the
 * window should close, so the frame under way is completed. Signals work the same way through a
 * global flag. The local objects depend on one another and rely on being destroyed in reverse
 * order of declaration.
 */
#include "Engine/Host/Host.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Screen.h"
#include "Engine/Core/Time.h"
#include "Engine/Gl/GlContext.h"
#include "Engine/Gl/GlRenderer.h"
#include "Engine/Host/ExternalUrl.h"
#include "Engine/Host/FrameCapture.h"
#include "Engine/Host/FramePacer.h"
#include "Engine/Host/ScriptedInput.h"
#include "Engine/Host/SdlEventMapper.h"
#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Render/NullRenderer.h"

#include <SDL2/SDL.h>
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <system_error>
#include <vector>

namespace Engine::Host
{
namespace
{
// Written by the signal handler and polled by Run once per frame. A volatile sig_atomic_t is a
// type a handler may assign portably.
volatile std::sig_atomic_t interrupted = 0;

void OnSignal(int)
{
    interrupted = 1;
}

// Restores the previous signal handlers when the run ends.
class SignalScope
{
public:
    SignalScope()
    {
        // Clears what an earlier run in the same process left behind; otherwise the new run would
        // stop after its first frame.
        interrupted = 0;
        previousInt_ = std::signal(SIGINT, OnSignal);
        previousTerm_ = std::signal(SIGTERM, OnSignal);
    }
    ~SignalScope()
    {
        std::signal(SIGINT, previousInt_);
        std::signal(SIGTERM, previousTerm_);
    }
    // A copy would restore the previous handlers a second time, possibly in the middle of a run.
    SignalScope(const SignalScope&) = delete;
    SignalScope& operator=(const SignalScope&) = delete;

private:
    void (*previousInt_)(int);
    void (*previousTerm_)(int);
};

// The wall clock of window runs; headless and offscreen runs keep the simulated one.
class WallClock
{
public:
    // The lambda holds its own copy of the start count and no pointer to this object.
    WallClock() : start_(SDL_GetPerformanceCounter()), last_(start_)
    {
        Time::SetRealtimeClock(
            [start = start_]
            {
                return static_cast<double>(SDL_GetPerformanceCounter() - start) /
                       static_cast<double>(SDL_GetPerformanceFrequency());
            });
    }
    ~WallClock() { Time::SetRealtimeClock(nullptr); }
    WallClock(const WallClock&) = delete;
    WallClock& operator=(const WallClock&) = delete;

    // Seconds since the previous call, capped so that a stall does not become one huge step.
    float Lap()
    {
        const Uint64 now = SDL_GetPerformanceCounter();
        const double seconds =
            static_cast<double>(now - last_) / static_cast<double>(SDL_GetPerformanceFrequency());
        // The full time is consumed even when the result is capped: after a stall of 2 s the step
        // is 0.1 s and the other 1.9 s are dropped, not carried into the next frame.
        last_ = now;
        return static_cast<float>(std::min(seconds, 0.1));
    }

private:
    // Must stay declared before last_, whose initialiser reads it.
    Uint64 start_;
    Uint64 last_;
};

// The window or offscreen surface with its renderer, or nothing for headless runs.
struct Graphics
{
    // Declared before the renderer, so it is destroyed after it and the GL context outlives the
    // objects that use it.
    std::unique_ptr<Gl::GlContext> context;
    std::unique_ptr<Gl::GlRenderer> gl;
    std::unique_ptr<NullRenderer> null;
    SdlEventMapper mapper;

    // Valid only after Start has returned true, when exactly one of the two renderers is set.
    Renderer& Active() { return gl ? static_cast<Renderer&>(*gl) : *null; }

    // Window runs only: needs both context and gl. The window size and the drawable size can
    // differ on high-density displays, so the mapper gets both, while the renderer and Screen use
    // drawable pixels.
    void SyncSizes()
    {
        const Vector2Int drawable = context->DrawableSize();
        mapper.SetSizes(context->WindowSize(), drawable);
        gl->SetPresentSize(drawable);
        Screen::SetSize(drawable.x, drawable.y);
    }
};

bool IsInvisible(const std::string& videoDriver)
{
    return videoDriver == "offscreen" || videoDriver == "dummy";
}

// Fills graphics for the chosen kind of run, or logs the reason and returns false. A failed start
// may leave the context set without a renderer; the caller's Graphics object still owns and
// releases it.
bool Start(const LaunchOptions& options, Graphics& graphics)
{
    if (options.headless)
    {
        // Headless runs return here, before any hint is set or GL context is created.
        graphics.null = std::make_unique<NullRenderer>();
        Screen::SetSize(options.width, options.height);
        return true;
    }
    // SDL must not turn touches into mouse events or the mouse into touches: the mapper
    // makes the one finger of the mouse itself.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // Wayland needs a runtime folder to find its compositor; without one, probing it only prints
    // libwayland's own complaint about XDG_RUNTIME_DIR. A user's SDL_VIDEODRIVER still wins.
    if (!options.offscreen && !std::getenv("XDG_RUNTIME_DIR") && !std::getenv("WAYLAND_DISPLAY") &&
        !std::getenv("WAYLAND_SOCKET"))
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm,offscreen");
    Gl::GlContext::Options contextOptions;
    contextOptions.width = options.width;
    contextOptions.height = options.height;
    contextOptions.offscreen = options.offscreen;
    std::string error;
    graphics.context = Gl::GlContext::Create(contextOptions, error);
    if (!graphics.context)
    {
        Log::Error("Cannot start the " + std::string(options.offscreen ? "offscreen" : "window") +
                   " host: " + error);
        return false;
    }
    // Without a reachable display SDL falls back to a driver that shows nothing: a window run
    // there would go on unseen and never end.
    if (const std::string driver = SDL_GetCurrentVideoDriver(); !options.offscreen && IsInvisible(driver))
    {
        Log::Error("No display to open a window on (SDL chose its '" + driver +
                   "' video driver). Play on a virtual display with 'xvfb-run scripts/play', or run "
                   "without a window: --offscreen or --headless, with --frames N.");
        return false;
    }
    try
    {
        Gl::GlRenderer::Options rendererOptions;
        rendererOptions.present = !options.offscreen;
        graphics.gl = std::make_unique<Gl::GlRenderer>(rendererOptions);
    }
    catch (const std::exception& e)
    {
        Log::Error(std::string("Cannot start the renderer: ") + e.what());
        return false;
    }
    // An offscreen frame has exactly the requested size. A window may have been given another one,
    // so its real size is read back.
    if (options.offscreen)
        Screen::SetSize(options.width, options.height);
    else
        graphics.SyncSizes();
    Log::Info("Rendering with " + graphics.context->Description() + ", " +
              std::to_string(graphics.gl->Samples()) + "x multisampling");
    return true;
}

} // namespace

std::string Host::ResolveDataDirectory(const LaunchOptions& options)
{
    std::string dir;
    if (options.dataDir)
        dir = *options.dataDir;
    else
    {
        char* pref = SDL_GetPrefPath("", "Cobbler");
        if (!pref)
        {
            Log::Error(std::string("No per-user data folder: ") + SDL_GetError() + "; pass --data-dir");
            return {};
        }
        // SDL allocated this path, so it is copied before being freed.
        dir = pref;
        SDL_free(pref);
    }
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    // The second test catches a path that exists as something other than a folder without an error
    // code being set; the message then falls back to "not a folder".
    if (ec || !std::filesystem::is_directory(dir))
    {
        Log::Error("Cannot use the data folder '" + dir + "': " + (ec ? ec.message() : "not a folder"));
        return {};
    }
    return dir;
}

int Host::Run(const LaunchOptions& options, const App& app)
{
    const std::string dataDir = ResolveDataDirectory(options);
    if (dataDir.empty())
        return 1;

    SignalScope signals;
    // Declared before script, which keeps a reference to it, and before graphics, so both are
    // destroyed while the runtime still exists.
    Runtime runtime;
    ParticleSystem::SetRunSeed(options.seed.value_or(0));
    Application::SetPersistentDataPath(dataDir);
    ScriptedInput script(runtime);
    Graphics graphics;
    if (!Start(options, graphics))
        return 1;
    Renderer& renderer = graphics.Active();
    renderer.Attach(runtime);

    bool closed = false;
    // Offscreen runs read events too but ignore resizes. The handler holds references to graphics
    // and closed, which is sound because the runtime is stepped only inside this function.
    if (graphics.context)
        runtime.AddFrameHandler(FramePhase::HostEvents,
                                [&graphics, &closed]
                                {
                                    SDL_Event event;
                                    while (SDL_PollEvent(&event))
                                    {
                                        // Drains the whole queue in each frame, and a quit notice
                                        // does not cut the draining short.
                                        const auto notice = graphics.mapper.Handle(event);
                                        if (notice == SdlEventMapper::Notice::Quit)
                                            closed = true;
                                        else if (notice == SdlEventMapper::Notice::Resized &&
                                                 !graphics.context->IsOffscreen())
                                            graphics.SyncSizes();
                                    }
                                });

    // Only a window run has a desktop to hand URLs to; the others just record them.
    if (graphics.context && !graphics.context->IsOffscreen())
        Application::SetUrlOpener(ExternalUrl::Open);

    AppContext context{options, script};
    // Wall time per frame for --frame-times: hitches show even under a fixed time step.
    std::vector<double> frameMs;
    // Taken before the app starts, so that entry 0 measures the start-up.
    auto since = std::chrono::steady_clock::now();
    auto lap = [&]
    {
        const auto now = std::chrono::steady_clock::now();
        if (!options.frameTimesPath.empty())
            frameMs.push_back(std::chrono::duration<double, std::milli>(now - since).count());
        since = now;
    };
    bool started = true;
    Runtime::Guard("App start",
                   [&]
                   {
                       // Becomes true again only if app.start returns. An exception leaves it
                       // false, which skips the frame loop and the final screenshot and makes the
                       // exit code 1.
                       started = false;
                       if (app.start)
                           app.start(context);
                       started = true;
                   });

    lap();
    FrameCapture capture(options);
    const bool fixedStep = options.headless || options.offscreen;
    // Created after the app has started, so loading time does not count towards the first step.
    std::unique_ptr<WallClock> clock = fixedStep ? nullptr : std::make_unique<WallClock>();
    FramePacer pacer;
    while (started)
    {
        // The null event pointer leaves the event in the queue for the handler to poll. The wait
        // lasts at most 100 ms, and the runtime is still stepped afterwards.
        if (clock && Application::IsPaused())
            SDL_WaitEventTimeout(nullptr, 100); // minimised: no need to spin
        runtime.Step(clock ? clock->Lap() : options.dt);
        if (graphics.context && !graphics.context->IsOffscreen())
            graphics.context->Swap();
        // Comes after the swap, so any wait for the display counts towards this frame. Capturing
        // and pacing happen later and fall into the next entry.
        lap();
        capture.AfterFrame(Time::FrameCount(), renderer);
        if (!capture.Succeeded())
            break; // reported once; the next frames would fail the same way
        if (options.frames && Time::FrameCount() >= *options.frames)
            break;
        if (closed || interrupted || Application::QuitRequested())
            break;
        if (clock)
            pacer.EndFrame(Application::TargetFrameRate());
    }
    // After an earlier capture failure the final screenshot is not tried.
    if (started && capture.Succeeded())
        capture.Finish(renderer);
    // Also written when the app failed to start; the file then holds the start-up entry alone.
    if (!options.frameTimesPath.empty())
    {
        std::ofstream out(options.frameTimesPath);
        for (std::size_t i = 0; i < frameMs.size(); ++i)
            out << i << ' ' << frameMs[i] << '\n';
        // Only logged; the exit code is not affected.
        if (!out)
            Log::Error("Cannot write the frame times to '" + options.frameTimesPath + "'");
    }

    // Runs after a failed start as well, so app.stop must cope with an app that is only partly set
    // up. The renderer is still attached at this point.
    Runtime::Guard("App stop",
                   [&]
                   {
                       if (app.stop)
                           app.stop();
                   });
    renderer.Detach();
    Application::SetUrlOpener(nullptr);
    // A failed start outranks the app's own code, which outranks a failed screenshot: code 3
    // together with a lost picture gives 3.
    if (!started)
        return 1;
    if (Application::ExitCode() != 0)
        return Application::ExitCode();
    return capture.Succeeded() ? 0 : 1;
}

} // namespace Engine::Host
