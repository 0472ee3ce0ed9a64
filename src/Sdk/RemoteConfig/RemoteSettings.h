#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Di/Ctor.h"

#include <string>

namespace Sdk::RemoteConfig
{

class RemoteConfigService;

// Stand-in of the engine vendor's own remote-settings service, over the same values as the
// remote configuration service: ForceUpdate fetches and activates, then raises OnCompleted.
class RemoteSettings
{
public:
    using Dependencies = Engine::Di::Ctor<RemoteConfigService&>;
    explicit RemoteSettings(RemoteConfigService& service);

    void ForceUpdate();

    bool HasKey(const std::string& key) const;
    std::string GetString(const std::string& key) const;
    int GetInt(const std::string& key) const;
    float GetFloat(const std::string& key) const;
    bool GetBool(const std::string& key) const;

    // (wasUpdatedFromServer, settingsChanged, serverResponse: 200 or 0 when nothing came)
    Engine::Event<bool, bool, int> OnCompleted;

private:
    RemoteConfigService& service_;
};

} // namespace Sdk::RemoteConfig
