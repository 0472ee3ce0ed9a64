/*
 * Fills a derived config's fields from a provider, first with values already held and then after a
 * server fetch. Construct() sets the provider, and Initialize() collects the field list, applies
 * the held values and starts the fetch, which runs on its own and reports through UpdateFields().
 * Construct() must come first, as a lone Initialize() would spend the single run without a
 * provider.
 */
#include "Cobbler/RemoteConfig/BaseRemoteConfig.h"

#include "Cobbler/RemoteConfig/IRemoteConfigProvider.h"
#include "Engine/Async/Delay.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"

#include <algorithm>
#include <cmath>

namespace RemoteConfig
{
namespace
{
constexpr int MaxWaitSeconds = 24 * 60 * 60;

bool IsOnline()
{
    return Engine::Application::InternetReachability() != Engine::NetworkReachability::NotReachable;
}
} // namespace

BaseRemoteConfig::BaseRemoteConfig()
{
    OnUpdated.Add([](bool) {});
}

BaseRemoteConfig::~BaseRemoteConfig()
{
    alive_.Cancel();
}

void BaseRemoteConfig::Construct(IRemoteConfigProvider& configProvider)
{
    configProvider_ = &configProvider;
    Initialize();
}

void BaseRemoteConfig::Initialize()
{
    if (propertyMetas_)
        return;
    RemoteFieldNames fields;
    // A virtual call into the derived class, which is why this step cannot run in the base
    // constructor.
    DeclareRemoteFields(fields);
    propertyMetas_ = fields.Take();
    UpdateFields(false);
    FetchFromServerAsync(0).Forget();
}

void BaseRemoteConfig::UpdateFields(bool fromServer)
{
    // A key the provider lacks, or a value it cannot give in the field's type, leaves the field as
    // it was.
    if (configProvider_ != nullptr && propertyMetas_)
        for (const auto& meta : *propertyMetas_)
            if (configProvider_->HasKey(meta.name))
                if (const auto value = configProvider_->GetValue(meta.name, meta.Type()))
                    meta.Set(*value);
    OnUpdatedCalled();
    OnUpdated.Raise(fromServer);
}

Engine::Async::Task<void> BaseRemoteConfig::FetchFromServerAsync(int attemptsCount)
{
    if (attemptsCount >= requeryAttemptsCount || configProvider_ == nullptr)
        co_return;
    // Taken before the first wait, since the object, and alive_ with it, may be gone when the
    // coroutine resumes. The destructor cancels it, and it is tested before members are used
    // again.
    const auto token = alive_.Token();
    if (co_await configProvider_->FetchFromServerAsync())
    {
        if (token.IsCancellationRequested())
            co_return;
        UpdateFields(true);
        Engine::Log::Info("Remote config: fetched values applied");
        co_return;
    }
    while (!token.IsCancellationRequested())
    {
        if (IsOnline())
        {
            FetchFromServerAsync(attemptsCount + 1).Forget();
            co_return;
        }
        // The wait is taken from the count before it grows: 1, 2, 4 ... seconds for a base of 2.
        // Capped at a day, so a large count cannot overflow the wait.
        const double power = std::pow(static_cast<double>(exponentialBackoffCoefficient), attemptsCount);
        const int seconds = static_cast<int>(std::clamp(power, 0.0, static_cast<double>(MaxWaitSeconds)));
        // Offline waits use up attempts too. With the defaults, starting at 0: wait 1 s at count
        // 1, wait 2 s at count 2, then count 3 ends the loop without the computed 4 s wait.
        ++attemptsCount;
        if (attemptsCount >= requeryAttemptsCount)
            co_return;
        co_await Engine::Async::Delay(static_cast<float>(seconds), token);
    }
}

} // namespace RemoteConfig
