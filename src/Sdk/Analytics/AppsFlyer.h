#pragma once

#include "Sdk/Analytics/EventRecorder.h"

#include <string>

namespace Sdk::Analytics
{

// Stand-in of the AppsFlyer attribution service: it records its start and hands out a device id
// that stays the same for an installation (kept in the sdk folder).
class AppsFlyer
{
public:
    AppsFlyer();

    void SetDevKey(const std::string& devKey);
    void SetIsDebug(bool debug);
    void SetAppId(const std::string& appId);
    void InitSdk(const std::string& devKey, const std::string& callbackObjectName);
    void StartSdk();

    // Made on first use and remembered across runs.
    std::string GetAppsFlyerId();

private:
    EventRecorder recorder_;
    std::string devKey_;
    std::string appId_;
    std::string callbackObjectName_;
    bool debug_ = false;
    std::string deviceId_;
};

} // namespace Sdk::Analytics
