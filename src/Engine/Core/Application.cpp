/*
 * Keeps the application's settings and run state in one static object that the accessors read and
 * write. The host reports focus and pause changes; a real change is stored, raised as an event and
 * then broadcast to the runtime if one exists. Quitting only records a request and an exit code
 * for the host to poll. ResetRunState puts the per-run part back to its defaults.
 */
#include "Engine/Core/Application.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"

#ifndef COBBLER_VERSION
#define COBBLER_VERSION "0.0.0"
#endif

namespace Engine
{
namespace
{
struct State
{
    std::string version = COBBLER_VERSION;
    std::string identifier = "com.cobbler.game";
    std::string productName = "Cobbler";
    RuntimePlatform platform = RuntimePlatform::LinuxPlayer;
    std::string dataPath = "data";
    int targetFrameRate = -1;
    bool focused = true;
    bool paused = false;
    Event<bool> focusChanged;
    Event<bool> pauseChanged;
    std::function<void(const std::string&)> opener;
    NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    bool quit = false;
    int exitCode = 0;
};

// Built on first use, so static initialisers in other source files can call Application whatever
// order they run in.
State& S()
{
    static State state;
    return state;
}

// Only the scheme and host: a URL may carry personal data in its query or body.
std::string Describe(const std::string& url)
{
    const auto scheme = url.find(':');
    if (scheme == std::string::npos)
        return "(no scheme)";
    std::string rest = url.substr(scheme + 1);
    if (rest.rfind("//", 0) == 0)
        rest = rest.substr(2);
    // For "//host:80/a?b=1" the slashes are already gone and the cut at "/" leaves "host:80". With
    // none of these characters end is npos and the whole rest is kept.
    const auto end = rest.find_first_of("/?#");
    const std::string host = rest.substr(0, end);
    // An at sign means a mail address or user details before the host, so the whole part is
    // replaced.
    return url.substr(0, scheme) + ":" + (host.find('@') == std::string::npos ? host : "(address)");
}
} // namespace

const std::string& Application::Version()
{
    return S().version;
}
void Application::SetVersion(std::string version)
{
    S().version = std::move(version);
}
const std::string& Application::Identifier()
{
    return S().identifier;
}
const std::string& Application::ProductName()
{
    return S().productName;
}
RuntimePlatform Application::Platform()
{
    return S().platform;
}
void Application::SetPlatform(RuntimePlatform platform)
{
    S().platform = platform;
}

bool Application::IsMobilePlatform()
{
    return S().platform == RuntimePlatform::Android || S().platform == RuntimePlatform::IPhonePlayer;
}

const std::string& Application::PersistentDataPath()
{
    return S().dataPath;
}
void Application::SetPersistentDataPath(std::string path)
{
    S().dataPath = std::move(path);
}
int Application::TargetFrameRate()
{
    return S().targetFrameRate;
}
void Application::SetTargetFrameRate(int fps)
{
    S().targetFrameRate = fps;
}
bool Application::IsFocused()
{
    return S().focused;
}
bool Application::IsPaused()
{
    return S().paused;
}
// Hands out the stored event itself, so handlers added through it stay until ResetRunState clears
// them.
Event<bool>& Application::OnFocusChanged()
{
    return S().focusChanged;
}
Event<bool>& Application::OnPauseChanged()
{
    return S().pauseChanged;
}

void Application::NotifyFocus(bool hasFocus)
{
    if (S().focused == hasFocus)
        return;
    // Stored before the event is raised, so a handler that asks IsFocused sees the new value and a
    // nested report of the same value returns at once.
    S().focused = hasFocus;
    Runtime::Guard("Application focus", [hasFocus] { S().focusChanged.Raise(hasFocus); });
    if (Runtime::Exists())
        Runtime::Current().BroadcastFocus(hasFocus);
}

void Application::NotifyPause(bool paused)
{
    if (S().paused == paused)
        return;
    S().paused = paused;
    Runtime::Guard("Application pause", [paused] { S().pauseChanged.Raise(paused); });
    if (Runtime::Exists())
        Runtime::Current().BroadcastPause(paused);
}

void Application::OpenURL(const std::string& url)
{
    Log::Info("Opening URL " + Describe(url));
    if (S().opener)
        S().opener(url);
}

void Application::SetUrlOpener(std::function<void(const std::string&)> opener)
{
    S().opener = std::move(opener);
}
NetworkReachability Application::InternetReachability()
{
    return S().reachability;
}
void Application::SetInternetReachability(NetworkReachability reachability)
{
    S().reachability = reachability;
}
// A later call overwrites the exit code of an earlier one; the request stays set until
// ResetRunState.
void Application::Quit(int exitCode)
{
    S().quit = true;
    S().exitCode = exitCode;
}
int Application::ExitCode()
{
    return S().exitCode;
}
bool Application::QuitRequested()
{
    return S().quit;
}

// The platform and the URL opener survive as well. Clearing the events drops the handlers of the
// finished run, which would otherwise be called in the next one.
void Application::ResetRunState()
{
    State& s = S();
    s.focused = true;
    s.paused = false;
    s.focusChanged.Clear();
    s.pauseChanged.Clear();
    s.quit = false;
    s.exitCode = 0;
    s.reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    s.targetFrameRate = -1;
}

} // namespace Engine
