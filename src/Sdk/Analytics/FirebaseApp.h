#pragma once

#include "Engine/Async/CancellationSource.h"
#include "Engine/Async/Task.h"
#include "Engine/Di/Ctor.h"
#include "Sdk/Analytics/AnalyticsServicesSettings.h"

#include <functional>
#include <string>
#include <thread>

namespace Sdk::Analytics
{

enum class DependencyStatus
{
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdaterequired,
    UnavailableUpdating,
    UnavailableOther,
};

std::string ToString(DependencyStatus status);

// Stand-in of the Firebase platform's start-up: the dependency check takes its configured time of
// the engine's real-time clock, then reports its outcome on a worker thread, as the real one does;
// callers bring it to the main thread.
class FirebaseApp
{
public:
    using Dependencies = Engine::Di::Ctor<const AnalyticsServicesSettings&>;
    explicit FirebaseApp(const AnalyticsServicesSettings& settings);
    ~FirebaseApp();
    FirebaseApp(const FirebaseApp&) = delete;
    FirebaseApp& operator=(const FirebaseApp&) = delete;

    // One check at a time; `onDone` runs on the worker thread. Needs the engine's scheduler.
    void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> onDone);

private:
    static Engine::Async::Task<void> Report(FirebaseApp* self, std::function<void(DependencyStatus)> onDone,
                                            DependencyStatus status, float seconds,
                                            Engine::Async::CancellationToken token);

    AnalyticsServicesSettings settings_;
    Engine::Async::CancellationSource alive_;
    std::thread worker_;
};

} // namespace Sdk::Analytics
