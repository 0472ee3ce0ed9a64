/*
 * Fetches and reads Firebase remote config values, holding the fetch back until FirebaseService is
 * initialized. FetchFromServerAsync() registers a handler; once run, it starts Complete(), which
 * awaits TryFetch() and puts the result into the CompletionSource the caller waits on.
 */
#include "Cobbler/RemoteConfig/FirebaseRemoteConfig.h"

#include "Cobbler/Analytics/Implementation/FirebaseService.h"
#include "Engine/Async/CompletionSource.h"
#include "Sdk/RemoteConfig/RemoteConfigService.h"

#include <memory>
#include <optional>

namespace RemoteConfig
{
namespace
{
// The parameters are taken by value, so the coroutine keeps its own copies after the handler that
// started it has been removed.
Engine::Async::Task<void> Complete(FirebaseRemoteConfig* self, Engine::Async::CompletionSource<bool> pending)
{
    pending.TrySetResult(co_await self->TryFetch());
}
} // namespace

FirebaseRemoteConfig::FirebaseRemoteConfig(Analytics::Implementation::FirebaseService& service,
                                           Sdk::RemoteConfig::RemoteConfigService& remoteConfig)
    : service_(service), remoteConfig_(remoteConfig)
{
}

Engine::Async::Task<bool> FirebaseRemoteConfig::FetchFromServerAsync()
{
    Engine::Async::CompletionSource<bool> pending;
    // One shot: the handler removes itself; when the service is ready already it runs inside
    // AddOnInitialize, before its token is known, and is removed right after.
    auto token = std::make_shared<std::optional<Analytics::Implementation::FirebaseService::Token>>();
    auto fired = std::make_shared<bool>(false);
    *token = service_.AddOnInitialize(
        [this, pending, token, fired]
        {
            // A repeated call must not start a second fetch for the same result.
            if (*fired)
                return;
            *fired = true;
            if (*token)
                service_.RemoveOnInitialize(**token);
            Complete(this, pending).Forget();
        });
    if (*fired)
        service_.RemoveOnInitialize(**token);
    co_return co_await pending.GetTask();
}

Engine::Async::Task<bool> FirebaseRemoteConfig::TryFetch()
{
    // Zero is the cache lifetime, as in Firebase's own fetch call, so values kept from an earlier
    // fetch do not satisfy the request.
    const auto status = co_await remoteConfig_.FetchAsync(std::chrono::seconds(0));
    // Every status but Faulted counts as fetched. Activate() is called before true goes back,
    // because BaseRemoteConfig reads the values as soon as it gets that answer.
    const bool fetched = status != Sdk::RemoteConfig::FetchStatus::Faulted;
    if (fetched)
        remoteConfig_.Activate();
    co_return fetched;
}

bool FirebaseRemoteConfig::HasKey(const std::string& key)
{
    return remoteConfig_.HasKey(key);
}

std::optional<RemoteValue> FirebaseRemoteConfig::GetValue(const std::string& key, RemoteFieldType type)
{
    const auto value = remoteConfig_.GetValue(key);
    switch (type)
    {
    case RemoteFieldType::String:
        return value.StringValue();
    case RemoteFieldType::Int:
        // Int is cut down from the long reading, as Float is from the double one, so the result
        // holds the type the field asked for.
        return static_cast<std::int32_t>(value.LongValue());
    case RemoteFieldType::Long:
        return value.LongValue();
    case RemoteFieldType::Float:
        return static_cast<float>(value.DoubleValue());
    case RemoteFieldType::Double:
        return value.DoubleValue();
    case RemoteFieldType::Bool:
        return value.BooleanValue();
    }
    // Reached only by a type that has no case above.
    return std::nullopt;
}

} // namespace RemoteConfig
