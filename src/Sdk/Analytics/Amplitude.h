#pragma once

#include "Sdk/Analytics/EventRecorder.h"

#include <nlohmann/json.hpp>
#include <string>

namespace Sdk::Analytics
{

// Stand-in of the Amplitude analytics service: events with their properties, and the automatic
// session events once they are switched on.
class Amplitude
{
public:
    Amplitude();

    void Init(const std::string& apiKey);
    void SetLogging(bool enabled);
    void TrackSessionEvents(bool enabled);
    void LogEvent(const std::string& eventType, const nlohmann::ordered_json& eventProperties);

    bool IsInitialized() const { return initialized_; }

private:
    EventRecorder recorder_;
    bool initialized_ = false;
    bool logging_ = false;
};

} // namespace Sdk::Analytics
