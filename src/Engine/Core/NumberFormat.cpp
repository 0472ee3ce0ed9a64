#include "Engine/Core/NumberFormat.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace Engine
{

namespace
{
constexpr int kFloatDigits = 7;
constexpr int kDoubleDigits = 15;

// Rounds the digit string half away from zero so that `keep` digits remain; a carry out of the first
// digit grows the string by one and is reported through the returned exponent shift.
int RoundDigits(std::string& digits, std::size_t keep)
{
    if (digits.size() <= keep)
        return 0;
    const bool up = digits[keep] >= '5';
    digits.resize(keep);
    if (!up)
        return 0;
    for (std::size_t i = keep; i-- > 0;)
    {
        if (digits[i] != '9')
        {
            ++digits[i];
            return 0;
        }
        digits[i] = '0';
    }
    digits.insert(digits.begin(), '1');
    return 1;
}

std::string Format(double value, int decimals, int significant)
{
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value < 0 ? "-Infinity" : "Infinity";
    decimals = std::max(decimals, 0);
    if (value == 0.0)
        return decimals > 0 ? "0." + std::string(static_cast<std::size_t>(decimals), '0') : "0";

    // Exact decimal digits of the binary value (far more than any rounding below needs).
    char text[128];
    std::snprintf(text, sizeof text, "%.80e", std::abs(value));
    const char* e = std::strchr(text, 'e');
    int exponent = std::atoi(e + 1);
    std::string digits;
    for (const char* c = text; c < e; ++c)
        if (*c >= '0' && *c <= '9')
            digits.push_back(*c);

    exponent += RoundDigits(digits, static_cast<std::size_t>(significant));
    // Digits up to `decimals` places after the point: the integer part has exponent + 1 of them.
    const int kept = exponent + 1 + decimals;
    if (kept < 0)
        digits.clear();
    else
        exponent += RoundDigits(digits, static_cast<std::size_t>(kept));
    // Pad so that every place from the units down to the last decimal is present.
    std::string integer;
    std::string fraction;
    for (int place = std::max(exponent, 0); place >= -decimals; --place)
    {
        const int index = exponent - place;
        const char digit = index >= 0 && index < static_cast<int>(digits.size())
                               ? digits[static_cast<std::size_t>(index)]
                               : '0';
        (place >= 0 ? integer : fraction).push_back(digit);
    }
    const bool zero = std::all_of(integer.begin(), integer.end(), [](char c) { return c == '0'; }) &&
                      std::all_of(fraction.begin(), fraction.end(), [](char c) { return c == '0'; });
    std::string result = (value < 0 && !zero) ? "-" : "";
    result += integer;
    if (decimals > 0)
        result += "." + fraction;
    return result;
}
} // namespace

std::string NumberFormat::Fixed(float value, int decimals)
{
    return Format(static_cast<double>(value), decimals, kFloatDigits);
}

std::string NumberFormat::Fixed(double value, int decimals)
{
    return Format(value, decimals, kDoubleDigits);
}

} // namespace Engine
