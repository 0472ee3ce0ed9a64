#pragma once

#include "Cobbler/Analytics/IAnalyticsService.h"
#include "Engine/Di/Ctor.h"

#include <memory>
#include <vector>

namespace Analytics
{

class CommonParametersProvider;

// Stamps every event with the common parameters and hands it to each network adapter in turn.
class AnalyticsService : public IAnalyticsService
{
public:
    using Dependencies =
        Engine::Di::Ctor<std::vector<std::shared_ptr<IAnalyticsNetwork>>, CommonParametersProvider&>;
    AnalyticsService(std::vector<std::shared_ptr<IAnalyticsNetwork>> networks,
                     CommonParametersProvider& commonParametersProvider);

    void Init() override;
    // The caller's parameters are changed in place. An error of one network stops the rest and
    // reaches the caller.
    void Track(const std::string& eventName, EventParameters* parameters) override;

    // "DEBUG_ANALYTICS_LOG: <event> : <key> : <value> ;..." in the log.
    static void DebugLogEvent(const std::string& eventName, const EventParameters* parameters);

private:
    std::vector<std::shared_ptr<IAnalyticsNetwork>> networks_;
    CommonParametersProvider& commonParametersProvider_;
};

} // namespace Analytics
