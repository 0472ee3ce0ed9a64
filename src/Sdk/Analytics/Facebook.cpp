/*
 * Init starts a coroutine that finishes in a later frame, sets the initialized flag from the
 * settings and then runs the caller's callback. Activations and events that come before the flag
 * is set are dropped, not queued. The callback also runs after a failed start, so callers have to
 * check IsInitialized.
 */
#include "Sdk/Analytics/Facebook.h"

#include "Engine/Async/Delay.h"

#include <stdexcept>

namespace Sdk::Analytics
{

Facebook::Facebook(const AnalyticsServicesSettings& settings) : settings_(settings), recorder_("facebook") {}

Facebook::~Facebook()
{
    // CompleteInit holds a raw pointer to this object, so its wait is cancelled before the members
    // go away.
    alive_.Cancel();
}

void Facebook::Init(std::function<void()> onInitComplete)
{
    if (initializing_)
        throw std::logic_error("Facebook stand-in: an initialisation is already running");
    initializing_ = true;
    CompleteInit(this, std::move(onInitComplete), alive_.Token()).Forget();
}

Engine::Async::Task<void> Facebook::CompleteInit(Facebook* self, std::function<void()> onInitComplete,
                                                 Engine::Async::CancellationToken token)
{
    co_await Engine::Async::NextFrame(token);
    // Both flags are settled before the callback, so it can log events or call Init again.
    self->initializing_ = false;
    self->initialized_ = !self->settings_.facebookInitFails;
    if (onInitComplete)
        onInitComplete();
}

void Facebook::ActivateApp()
{
    if (initialized_)
        recorder_.Record({{"_eventName", "fb_mobile_activate_app"}});
}

void Facebook::LogAppEvent(const std::string& name, std::optional<double> valueToSum,
                           const nlohmann::ordered_json& parameters)
{
    if (!initialized_)
        return;
    recorder_.Record({{"_eventName", name},
                      {"_valueToSum", valueToSum ? nlohmann::ordered_json(*valueToSum) : nullptr},
                      {"params", parameters}});
}

} // namespace Sdk::Analytics
