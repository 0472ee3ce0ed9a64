/*
 * Serves remote values from RemoteSettings and turns its completion event into an awaitable fetch.
 * FetchFromServerAsync() subscribes, forces an update and waits on a CompletionSource that the
 * handler completes.
 */
#include "Cobbler/RemoteConfig/EngineRemoteConfig.h"

#include "Engine/Async/CompletionSource.h"
#include "Sdk/RemoteConfig/RemoteSettings.h"

#include <memory>

namespace RemoteConfig
{

EngineRemoteConfig::EngineRemoteConfig(Sdk::RemoteConfig::RemoteSettings& settings) : settings_(settings) {}

Engine::Async::Task<bool> EngineRemoteConfig::FetchFromServerAsync()
{
    Engine::Async::CompletionSource<bool> pending;
    // Shared, because the handler is built before Add() returns the token it later needs to remove
    // itself.
    auto token = std::make_shared<Engine::Event<bool, bool, int>::Token>(0);
    *token = settings_.OnCompleted.Add(
        [this, pending, token](bool wasUpdatedFromServer, bool, int) mutable
        {
            if (!wasUpdatedFromServer)
                return;
            settings_.OnCompleted.Remove(*token);
            pending.TrySetResult(true);
        });
    // Called after subscribing, so a completion raised during the call is not missed.
    settings_.ForceUpdate();
    co_return co_await pending.GetTask();
}

bool EngineRemoteConfig::HasKey(const std::string& key)
{
    return settings_.HasKey(key);
}

std::optional<RemoteValue> EngineRemoteConfig::GetValue(const std::string& key, RemoteFieldType type)
{
    switch (type)
    {
    case RemoteFieldType::String:
        return settings_.GetString(key);
    case RemoteFieldType::Int:
        return settings_.GetInt(key);
    case RemoteFieldType::Float:
        return settings_.GetFloat(key);
    case RemoteFieldType::Bool:
        return settings_.GetBool(key);
    // Long and Double end here; BaseRemoteConfig then keeps the field's current value.
    default:
        return std::nullopt;
    }
}

} // namespace RemoteConfig
