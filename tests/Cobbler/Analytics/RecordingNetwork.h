/*
 * Stands in for an analytics network in tests: it counts initialisations and appends tracked
 * events in call order, so a test can compare what was sent.
 */
#pragma once

#include "Cobbler/Analytics/IAnalyticsService.h"

#include <string>
#include <vector>

namespace CobblerTests
{

// Keeps every event it is given, parameters as they were at the call.
class RecordingNetwork : public Analytics::IAnalyticsService
{
public:
    struct Event
    {
        std::string name;
        Analytics::EventParameters parameters;
    };

    void Init() override { ++inits; }
    void Track(const std::string& eventName, Analytics::EventParameters* parameters) override
    {
        // A null parameter pointer is stored as an empty set, so a reader of the list can't tell
        // the two apart.
        events.push_back({eventName, parameters ? *parameters : Analytics::EventParameters()});
    }

    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (const auto& event : events)
            names.push_back(event.name);
        return names;
    }

    int inits = 0;
    std::vector<Event> events;
};

} // namespace CobblerTests
