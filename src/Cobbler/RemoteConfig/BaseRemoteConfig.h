#pragma once

#include "Cobbler/RemoteConfig/RemotePropertyMeta.h"
#include "Engine/Async/CancellationSource.h"
#include "Engine/Async/Task.h"
#include "Engine/Core/Event.h"

#include <optional>
#include <vector>

namespace RemoteConfig
{

class IRemoteConfigProvider;

// Remote-tunable values: the fields keep their defaults until the provider holds values for
// their keys, are overwritten with what it holds at start-up, and again after a server fetch.
class BaseRemoteConfig
{
public:
    BaseRemoteConfig();
    virtual ~BaseRemoteConfig();
    BaseRemoteConfig(const BaseRemoteConfig&) = delete;
    BaseRemoteConfig& operator=(const BaseRemoteConfig&) = delete;

    // Injection: stores the provider, then Initialize().
    void Construct(IRemoteConfigProvider& configProvider);
    // Once per object: finds the remote fields, applies the held values, starts the fetch loop.
    void Initialize();
    void UpdateFields(bool fromServer);
    // Fetch attempts with retries while offline; never awaited by its caller.
    Engine::Async::Task<void> FetchFromServerAsync(int attemptsCount);

    // True when the values came from a server fetch.
    Engine::Event<bool> OnUpdated;

    int requeryAttemptsCount = 3;
    int exponentialBackoffCoefficient = 2;

protected:
    virtual void DeclareRemoteFields(RemoteFieldNames& fields) = 0;
    virtual void OnUpdatedCalled() {}

private:
    IRemoteConfigProvider* configProvider_ = nullptr;
    std::optional<std::vector<RemotePropertyMeta>> propertyMetas_;
    Engine::Async::CancellationSource alive_;
};

} // namespace RemoteConfig
