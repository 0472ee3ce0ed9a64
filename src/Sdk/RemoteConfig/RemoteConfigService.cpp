/*
 * Moves remote values from a fetched set waiting in memory to the active set that the getters
 * read, with a JSON file that restores the active set at construction. FetchAsync fills only the
 * waiting set; Activate makes it active and writes the file. Readers therefore see no change from
 * a fetch alone. The sets sit in a shared State, which a running fetch keeps alive even if the
 * service is destroyed.
 */
#include "Sdk/RemoteConfig/RemoteConfigService.h"

#include "Engine/Async/Delay.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Engine/IO/AtomicFile.h"
#include "Engine/Net/HttpClient.h"
#include "Sdk/SdkFolder.h"

#include <nlohmann/json.hpp>

namespace Sdk::RemoteConfig
{
namespace
{
constexpr const char* Prefix = "Remote config stand-in: ";

std::string ToJsonText(const RemoteValueMap& values)
{
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    for (const auto& [key, value] : values)
        json[key] = value;
    return json.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}
} // namespace

RemoteConfigService::RemoteConfigService(RemoteConfigServiceSettings settings)
    : state_(std::make_shared<State>())
{
    state_->settings = std::move(settings);
    LoadActivated();
}

std::filesystem::path RemoteConfigService::ActivatedValuesPath()
{
    return SdkFolder::Path() / "remote-config.json";
}

// Called from the constructor. Without a stored file, or with one that does not parse, the active
// set stays empty, because the assignment happens only after Parse returns.
void RemoteConfigService::LoadActivated()
{
    const auto path = ActivatedValuesPath();
    const auto text = Engine::IO::AtomicFile::Read(path);
    if (!text)
        return;
    try
    {
        state_->active = RemoteValues::Parse(*text);
    }
    catch (const std::exception& error)
    {
        // Kept aside for a look, never overwritten by the next activation.
        auto aside = path;
        // Appends to the file name without a separator, giving remote-config.json.corrupt beside
        // the original.
        aside += ".corrupt";
        std::error_code ignored;
        std::filesystem::rename(path, aside, ignored);
        Engine::Log::Error(std::string(Prefix) + "the activated values in " + path.string() +
                           " cannot be read (" + error.what() + "); moved to " + aside.string());
    }
}

Engine::Async::Task<FetchStatus> RemoteConfigService::FetchAsync(std::chrono::seconds cacheExpiration)
{
    const double now = Engine::Time::RealtimeSinceStartup();
    // With an expiration of 60 s and a fetch completed at 100 s, a call at 159 s succeeds without
    // fetching and one at 160 s asks again. Failed fetches set no time, so they do not delay a
    // retry.
    if (cacheExpiration.count() > 0 && state_->lastFetchTime &&
        now - *state_->lastFetchTime < static_cast<double>(cacheExpiration.count()))
        co_return FetchStatus::Success;
    // The state is passed by value so the coroutine shares its ownership. Touch no member after
    // this await, since the service may be gone by then.
    co_return co_await Fetch(state_);
}

Engine::Async::Task<FetchStatus> RemoteConfigService::Fetch(std::shared_ptr<State> state)
{
    const auto& settings = state->settings;
    std::string body;
    std::string source;
    if (!settings.localFile.empty())
    {
        source = settings.localFile;
        // Like a network answer, the file arrives in a later frame.
        co_await Engine::Async::NextFrame();
        const auto text = Engine::IO::AtomicFile::Read(settings.localFile);
        if (!text)
        {
            Engine::Log::Error(std::string(Prefix) + "cannot read the values file " + source);
            co_return FetchStatus::Faulted;
        }
        body = *text;
    }
    else if (!settings.address.empty())
    {
        source = settings.address;
        Engine::Net::HttpClient::Options options;
        options.timeoutMs = settings.timeoutMs;
        options.maxBodyBytes = RemoteValues::MaxBytes;
        const auto response = co_await Engine::Net::HttpClient::Get(settings.address, options);
        // Checked before the status code, which means nothing without a response. An unreachable
        // server is logged as information, while an unreadable values file is an error.
        if (!response.Received())
        {
            Engine::Log::Info(std::string(Prefix) + "fetch from " + source +
                              " failed: " + response.transportError);
            co_return FetchStatus::Faulted;
        }
        if (response.statusCode != 200)
        {
            Engine::Log::Info(std::string(Prefix) + "fetch from " + source + " answered " +
                              std::to_string(response.statusCode) + " " + response.statusDescription);
            co_return FetchStatus::Faulted;
        }
        body = response.body;
    }
    else
    {
        // Waits a frame so that a missing source, too, reports its fault later and not within the
        // call.
        co_await Engine::Async::NextFrame();
        co_return FetchStatus::Faulted;
    }

    try
    {
        // A parse that throws leaves an earlier fetched set and its time untouched. A successful
        // one replaces a set not yet activated; the two are not merged.
        state->fetched = RemoteValues::Parse(body);
    }
    catch (const std::exception& error)
    {
        Engine::Log::Error(std::string(Prefix) + "the values from " + source +
                           " are refused: " + error.what());
        co_return FetchStatus::Faulted;
    }
    // Stamped on completion, so the cache age does not include the time the fetch took.
    state->lastFetchTime = Engine::Time::RealtimeSinceStartup();
    co_return FetchStatus::Success;
}

bool RemoteConfigService::Activate()
{
    if (!state_->fetched)
        return false;
    state_->active = std::move(*state_->fetched);
    // Moving the map out leaves the optional engaged. Without the reset, a second Activate would
    // install the moved-from map as the active values.
    state_->fetched.reset();
    const auto path = ActivatedValuesPath();
    try
    {
        std::filesystem::create_directories(path.parent_path());
        Engine::IO::AtomicFile::Write(path, ToJsonText(state_->active));
    }
    catch (const std::exception& error)
    {
        // A failed write does not undo the activation: the new values hold for this run and the
        // method still returns true.
        Engine::Log::Error(std::string(Prefix) +
                           "the activated values are not kept for the next start: " + error.what());
    }
    return true;
}

std::vector<std::string> RemoteConfigService::Keys() const
{
    std::vector<std::string> keys;
    for (const auto& [key, value] : state_->active)
        keys.push_back(key);
    return keys;
}

bool RemoteConfigService::HasKey(const std::string& key) const
{
    return state_->active.contains(key);
}

// A missing key reads as "", 0 or false, so use HasKey to tell it from a stored "0". The result
// holds its own copy of the text and stays valid after a later Activate.
ConfigValue RemoteConfigService::GetValue(const std::string& key) const
{
    const auto found = state_->active.find(key);
    return found == state_->active.end() ? ConfigValue() : ConfigValue(found->second);
}

} // namespace Sdk::RemoteConfig
