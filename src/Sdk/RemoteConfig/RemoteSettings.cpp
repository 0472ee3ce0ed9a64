/*
 * Answers typed reads by asking the remote configuration service each time, keeping no values of
 * its own, and starts forced updates as a coroutine that reports back through OnCompleted.
 */
#include "Sdk/RemoteConfig/RemoteSettings.h"

#include "Sdk/RemoteConfig/RemoteConfigService.h"

namespace Sdk::RemoteConfig
{
namespace
{
// Both pointers are used after the await, so the service and the settings must outlive the fetch.
// Activate runs only after a successful fetch; a failed one raises (false, false, 0).
Engine::Async::Task<void> Update(RemoteConfigService* service, RemoteSettings* settings)
{
    const bool fetched = co_await service->FetchAsync(std::chrono::seconds(0)) == FetchStatus::Success;
    const bool changed = fetched && service->Activate();
    settings->OnCompleted.Raise(fetched, changed, fetched ? 200 : 0);
}
} // namespace

RemoteSettings::RemoteSettings(RemoteConfigService& service) : service_(service) {}

void RemoteSettings::ForceUpdate()
{
    Update(&service_, this).Forget();
}

bool RemoteSettings::HasKey(const std::string& key) const
{
    return service_.HasKey(key);
}

std::string RemoteSettings::GetString(const std::string& key) const
{
    return service_.GetValue(key).StringValue();
}

int RemoteSettings::GetInt(const std::string& key) const
{
    return static_cast<int>(service_.GetValue(key).LongValue());
}

float RemoteSettings::GetFloat(const std::string& key) const
{
    return static_cast<float>(service_.GetValue(key).DoubleValue());
}

bool RemoteSettings::GetBool(const std::string& key) const
{
    return service_.GetValue(key).BooleanValue();
}

} // namespace Sdk::RemoteConfig
