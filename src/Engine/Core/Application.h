#pragma once

#include "Engine/Core/Event.h"

#include <functional>
#include <string>

namespace Engine
{

enum class RuntimePlatform
{
    LinuxPlayer,
    WindowsPlayer,
    OSXPlayer,
    Android,
    IPhonePlayer,
    WebGLPlayer,
};

enum class NetworkReachability
{
    NotReachable,
    ReachableViaCarrierDataNetwork,
    ReachableViaLocalAreaNetwork,
};

// Facts about the running application and its notices (focus, pause). The host reports focus
// and pause changes through NotifyFocus/NotifyPause, which raise the events and tell every
// live component.
class Application
{
public:
    static const std::string& Version();
    static void SetVersion(std::string version);
    static const std::string& Identifier();
    static const std::string& ProductName();
    static RuntimePlatform Platform();
    static void SetPlatform(RuntimePlatform platform);
    static bool IsMobilePlatform();

    static const std::string& PersistentDataPath();
    static void SetPersistentDataPath(std::string path);

    static int TargetFrameRate();
    static void SetTargetFrameRate(int fps);

    static bool IsFocused();
    static bool IsPaused();
    static Event<bool>& OnFocusChanged();
    static Event<bool>& OnPauseChanged();
    static void NotifyFocus(bool hasFocus);
    static void NotifyPause(bool paused);

    // Hands the URL to the host (browser, mail client); headless runs only log it.
    static void OpenURL(const std::string& url);
    static void SetUrlOpener(std::function<void(const std::string&)> opener);

    static NetworkReachability InternetReachability();
    static void SetInternetReachability(NetworkReachability reachability);

    // Asks the host to end the run after the current frame; a non-zero code becomes the process's.
    static void Quit(int exitCode = 0);
    static int ExitCode();
    static bool QuitRequested();

    // Clears events and per-run state; the data path and version stay.
    static void ResetRunState();
};

} // namespace Engine
