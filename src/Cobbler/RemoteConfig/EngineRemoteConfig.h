#pragma once

#include "Cobbler/RemoteConfig/IRemoteConfigProvider.h"
#include "Engine/Di/Ctor.h"

namespace Sdk::RemoteConfig
{
class RemoteSettings;
}

namespace RemoteConfig
{

// A second provider over the engine vendor's remote settings. Not bound: the game uses
// FirebaseRemoteConfig.
class EngineRemoteConfig : public IRemoteConfigProvider
{
public:
    using Dependencies = Engine::Di::Ctor<Sdk::RemoteConfig::RemoteSettings&>;
    explicit EngineRemoteConfig(Sdk::RemoteConfig::RemoteSettings& settings);

    // True once a completion says the values came from the server; other completions are ignored
    // and the wait goes on.
    Engine::Async::Task<bool> FetchFromServerAsync() override;
    // String, int, float and bool; other types yield nothing.
    std::optional<RemoteValue> GetValue(const std::string& key, RemoteFieldType type) override;
    bool HasKey(const std::string& key) override;

private:
    Sdk::RemoteConfig::RemoteSettings& settings_;
};

} // namespace RemoteConfig
