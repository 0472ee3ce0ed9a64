/*
 * Turns the configured status name into an enum value, waits the configured time in a coroutine,
 * then hands the status to the caller's callback on a separate thread. The object owns that
 * thread, so both a later check and the destructor join it first. A callback therefore must not
 * wait for the thread that is doing the join, or neither can continue.
 */
#include "Sdk/Analytics/FirebaseApp.h"

#include "Engine/Async/Delay.h"
#include "Engine/Core/Log.h"

#include <algorithm>
#include <array>
#include <utility>

namespace Sdk::Analytics
{
namespace
{
constexpr std::array<std::pair<DependencyStatus, const char*>, 8> StatusNames = {{
    {DependencyStatus::Available, "Available"},
    {DependencyStatus::UnavailableDisabled, "UnavailableDisabled"},
    {DependencyStatus::UnavailableInvalid, "UnavailableInvalid"},
    {DependencyStatus::UnavailableMissing, "UnavailableMissing"},
    {DependencyStatus::UnavailablePermission, "UnavailablePermission"},
    {DependencyStatus::UnavailableUpdaterequired, "UnavailableUpdaterequired"},
    {DependencyStatus::UnavailableUpdating, "UnavailableUpdating"},
    {DependencyStatus::UnavailableOther, "UnavailableOther"},
}};

// The comparison is exact and case-sensitive, so "available" is logged as unknown and ends as
// UnavailableOther, never as a successful check.
DependencyStatus FromName(const std::string& name)
{
    for (const auto& [status, text] : StatusNames)
        if (name == text)
            return status;
    Engine::Log::Error("Firebase stand-in: unknown dependency status \"" + name + "\" in the settings");
    return DependencyStatus::UnavailableOther;
}
} // namespace

std::string ToString(DependencyStatus status)
{
    for (const auto& [value, text] : StatusNames)
        if (value == status)
            return text;
    return "UnavailableOther";
}

FirebaseApp::FirebaseApp(const AnalyticsServicesSettings& settings) : settings_(settings) {}

FirebaseApp::~FirebaseApp()
{
    // Cancelling comes first so that a check still waiting does not start a worker after the join.
    // Destroying a std::thread that is still joinable would terminate the program.
    alive_.Cancel();
    if (worker_.joinable())
        worker_.join();
}

void FirebaseApp::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> onDone)
{
    const DependencyStatus status = FromName(settings_.firebaseDependencyStatus);
    // 50 ms becomes 0.05 s; a negative setting counts as no delay.
    const float seconds = static_cast<float>(std::max(0, settings_.firebaseStartupMs)) / 1000.0f;
    Report(this, std::move(onDone), status, seconds, alive_.Token()).Forget();
}

Engine::Async::Task<void> FirebaseApp::Report(FirebaseApp* self, std::function<void(DependencyStatus)> onDone,
                                              DependencyStatus status, float seconds,
                                              Engine::Async::CancellationToken token)
{
    // The check's time passes on the engine's real-time clock, which headless runs advance with
    // the frame step: a sleep on the worker let a fast headless run race thousands of frames past it.
    co_await Engine::Async::Delay(seconds, token);
    // Assigning to a joinable std::thread terminates the program, so the previous worker is joined
    // first. This blocks the resuming thread until the earlier callback has returned.
    if (self->worker_.joinable())
        self->worker_.join();
    self->worker_ = std::thread([onDone = std::move(onDone), status] { onDone(status); });
}

} // namespace Sdk::Analytics
