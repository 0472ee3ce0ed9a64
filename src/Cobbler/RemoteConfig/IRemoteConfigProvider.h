#pragma once

#include "Engine/Async/Task.h"

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

namespace RemoteConfig
{

// The types a remote field may have.
enum class RemoteFieldType
{
    String,
    Int,
    Long,
    Float,
    Double,
    Bool,
};

using RemoteValue = std::variant<std::string, std::int32_t, std::int64_t, float, double, bool>;

// The outside remote configuration service, as the configuration classes see it.
class IRemoteConfigProvider
{
public:
    virtual ~IRemoteConfigProvider() = default;
    // True when fresh values were fetched and activated.
    virtual Engine::Async::Task<bool> FetchFromServerAsync() = 0;
    // The value converted to the field's type; nothing for a type the provider cannot convert to.
    virtual std::optional<RemoteValue> GetValue(const std::string& key, RemoteFieldType type) = 0;
    virtual bool HasKey(const std::string& key) = 0;
};

} // namespace RemoteConfig
