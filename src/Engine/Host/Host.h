#pragma once

#include "Engine/Host/App.h"
#include "Engine/Host/LaunchOptions.h"

namespace Engine::Host
{

// Runs one session of an app on the host the options select: an SDL window with OpenGL
// (default), real GL without a display (--offscreen), or no window and no GPU (--headless).
// Window runs follow the wall clock; offscreen and headless runs advance by the fixed step, so
// they replay exactly. The run ends after --frames, on Application::Quit (whose code, when not
// zero, is the exit code), when the window is closed, on Escape or on SIGINT/SIGTERM; the app's
// stop runs in every case.
class Host
{
public:
    // The process exit code: 0, or 1 when the host (no display for a window, no GL context) or
    // the app could not start or a screenshot could not be written.
    static int Run(const LaunchOptions& options, const App& app);

    // The data folder a run uses: --data-dir, else SDL's per-user folder; created if missing.
    // Empty (and an error logged) when it cannot be made.
    static std::string ResolveDataDirectory(const LaunchOptions& options);
};

} // namespace Engine::Host
