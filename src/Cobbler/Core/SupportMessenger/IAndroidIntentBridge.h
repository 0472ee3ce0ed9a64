#pragma once

#include <map>
#include <string>
#include <vector>

namespace Core::Messaging
{

// An Android intent as the engine's bridge to the system classes builds it: an action, a data
// URI and extras under the keys of the Intent class's static fields.
struct AndroidIntent
{
    std::string action;
    std::string data;
    std::map<std::string, std::vector<std::string>> arrayExtras;
    std::map<std::string, std::string> stringExtras;
};

// Starts an activity of the current Android activity with an intent; the bridge releases its
// objects afterwards. Only Android builds bind one.
class IAndroidIntentBridge
{
public:
    virtual ~IAndroidIntentBridge() = default;
    // The value of a static String field of android.content.Intent.
    virtual std::string IntentField(const std::string& name) = 0;
    virtual void StartActivity(const AndroidIntent& intent) = 0;
};

} // namespace Core::Messaging
