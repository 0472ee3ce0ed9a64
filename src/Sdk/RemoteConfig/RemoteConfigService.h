#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Di/Ctor.h"
#include "Sdk/RemoteConfig/ConfigValue.h"
#include "Sdk/RemoteConfig/RemoteConfigServiceSettings.h"
#include "Sdk/RemoteConfig/RemoteValues.h"

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace Sdk::RemoteConfig
{

enum class FetchStatus
{
    Success,
    Faulted,
    Canceled,
};

// Stand-in of the remote configuration service. Fetching reads the values file or asks the
// server (HTTP GET, worker thread); fetched values take effect only when activated, and the
// activated ones are kept in <data folder>/sdk/remote-config.json for the next start.
class RemoteConfigService
{
public:
    using Dependencies = Engine::Di::Ctor<RemoteConfigServiceSettings>;
    explicit RemoteConfigService(RemoteConfigServiceSettings settings);

    // A cache expiration of zero always asks again; otherwise a fetch younger than it is reused.
    Engine::Async::Task<FetchStatus> FetchAsync(std::chrono::seconds cacheExpiration);
    // Makes the last fetched values the active ones; false when nothing new was fetched.
    bool Activate();

    std::vector<std::string> Keys() const;
    bool HasKey(const std::string& key) const;
    // An empty value for a key it does not hold.
    ConfigValue GetValue(const std::string& key) const;

    static std::filesystem::path ActivatedValuesPath();

private:
    struct State
    {
        RemoteConfigServiceSettings settings;
        RemoteValueMap active;
        std::optional<RemoteValueMap> fetched;
        std::optional<double> lastFetchTime;
    };

    static Engine::Async::Task<FetchStatus> Fetch(std::shared_ptr<State> state);
    void LoadActivated();

    std::shared_ptr<State> state_;
};

} // namespace Sdk::RemoteConfig
