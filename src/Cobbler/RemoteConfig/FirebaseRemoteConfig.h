#pragma once

#include "Cobbler/RemoteConfig/IRemoteConfigProvider.h"
#include "Engine/Di/Ctor.h"

namespace Analytics::Implementation
{
class FirebaseService;
}
namespace Sdk::RemoteConfig
{
class RemoteConfigService;
}

namespace RemoteConfig
{

// The remote values of the Firebase platform: a fetch waits until FirebaseService is ready.
class FirebaseRemoteConfig : public IRemoteConfigProvider
{
public:
    using Dependencies = Engine::Di::Ctor<Analytics::Implementation::FirebaseService&,
                                          Sdk::RemoteConfig::RemoteConfigService&>;
    FirebaseRemoteConfig(Analytics::Implementation::FirebaseService& service,
                         Sdk::RemoteConfig::RemoteConfigService& remoteConfig);

    Engine::Async::Task<bool> FetchFromServerAsync() override;
    std::optional<RemoteValue> GetValue(const std::string& key, RemoteFieldType type) override;
    bool HasKey(const std::string& key) override;

    // Always asks the server; true unless the fetch faulted (a cancelled one counts as done), and
    // then the fetched values are activated before the caller sees the result.
    Engine::Async::Task<bool> TryFetch();

private:
    Analytics::Implementation::FirebaseService& service_;
    Sdk::RemoteConfig::RemoteConfigService& remoteConfig_;
};

} // namespace RemoteConfig
