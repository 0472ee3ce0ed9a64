#pragma once

#include <cstdint>
#include <string>

namespace Sdk::RemoteConfig
{

// One remote value, read the way the configuration service reads it: text as it is, numbers
// parsed from the text (0 when it is not a number), a boolean true for "true", "1", "yes" or "on"
// in any case and false for anything else.
class ConfigValue
{
public:
    ConfigValue() = default;
    explicit ConfigValue(std::string text) : text_(std::move(text)) {}

    const std::string& StringValue() const { return text_; }
    std::int64_t LongValue() const;
    double DoubleValue() const;
    bool BooleanValue() const;

private:
    std::string text_;
};

} // namespace Sdk::RemoteConfig
