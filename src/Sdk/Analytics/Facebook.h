#pragma once

#include "Engine/Async/CancellationSource.h"
#include "Engine/Async/Task.h"
#include "Engine/Di/Ctor.h"
#include "Sdk/Analytics/AnalyticsServicesSettings.h"
#include "Sdk/Analytics/EventRecorder.h"

#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace Sdk::Analytics
{

// Stand-in of the Facebook app-events service. Initialisation completes in a later frame (or
// fails when the settings say so); events and activations are recorded once initialised.
class Facebook
{
public:
    using Dependencies = Engine::Di::Ctor<const AnalyticsServicesSettings&>;
    explicit Facebook(const AnalyticsServicesSettings& settings);
    ~Facebook();
    Facebook(const Facebook&) = delete;
    Facebook& operator=(const Facebook&) = delete;

    bool IsInitialized() const { return initialized_; }
    // Throws std::logic_error while an initialisation is already running.
    void Init(std::function<void()> onInitComplete);
    void ActivateApp();
    void LogAppEvent(const std::string& name, std::optional<double> valueToSum,
                     const nlohmann::ordered_json& parameters);

private:
    static Engine::Async::Task<void> CompleteInit(Facebook* self, std::function<void()> onInitComplete,
                                                  Engine::Async::CancellationToken token);

    AnalyticsServicesSettings settings_;
    EventRecorder recorder_;
    Engine::Async::CancellationSource alive_;
    bool initialized_ = false;
    bool initializing_ = false;
};

} // namespace Sdk::Analytics
