#pragma once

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

// Stand-in of the Firebase platform's start-up: the dependency check runs on a worker thread and
// reports its outcome there, as the real one does; callers bring it to the main thread.
class FirebaseApp
{
public:
    using Dependencies = Engine::Di::Ctor<const AnalyticsServicesSettings&>;
    explicit FirebaseApp(const AnalyticsServicesSettings& settings);
    ~FirebaseApp();
    FirebaseApp(const FirebaseApp&) = delete;
    FirebaseApp& operator=(const FirebaseApp&) = delete;

    // One check at a time; `onDone` runs on the worker thread.
    void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> onDone);

private:
    AnalyticsServicesSettings settings_;
    std::thread worker_;
};

} // namespace Sdk::Analytics
