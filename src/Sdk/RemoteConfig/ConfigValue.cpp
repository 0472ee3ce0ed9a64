/*
 * Converts the stored text anew on each call and keeps no parsed result. Number parsing ignores
 * the locale and must consume the whole text, so "12abc" and " 5" are not numbers. Such text gives
 * 0 instead of an error.
 */
#include "Sdk/RemoteConfig/ConfigValue.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace Sdk::RemoteConfig
{
namespace
{
std::string Lower(const std::string& text)
{
    std::string lower = text;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c); });
    return lower;
}
} // namespace

std::int64_t ConfigValue::LongValue() const
{
    std::int64_t value = 0;
    const char* end = text_.data() + text_.size();
    // Tried before the double route, which would lose digits of integers beyond 2^53.
    if (const auto [ptr, ec] = std::from_chars(text_.data(), end, value); ec == std::errc() && ptr == end)
        return value;
    // "3.0" and "1e3" are numbers too; out-of-range values saturate.
    const double number = DoubleValue();
    // As a double the maximum rounds up to 2^63, so >= also catches that value, whose cast would
    // be undefined.
    if (number >= static_cast<double>(std::numeric_limits<std::int64_t>::max()))
        return std::numeric_limits<std::int64_t>::max();
    if (number <= static_cast<double>(std::numeric_limits<std::int64_t>::min()))
        return std::numeric_limits<std::int64_t>::min();
    // Truncates toward zero: 2.9 gives 2 and -2.9 gives -2.
    return static_cast<std::int64_t>(number);
}

double ConfigValue::DoubleValue() const
{
    double value = 0.0;
    const char* end = text_.data() + text_.size();
    const auto [ptr, ec] = std::from_chars(text_.data(), end, value);
    // from_chars also accepts "inf" and "nan", hence the finite test.
    if (ec != std::errc() || ptr != end || !std::isfinite(value))
        return 0.0;
    return value;
}

bool ConfigValue::BooleanValue() const
{
    const std::string lower = Lower(text_);
    return lower == "true" || lower == "1" || lower == "yes" || lower == "on";
}

} // namespace Sdk::RemoteConfig
