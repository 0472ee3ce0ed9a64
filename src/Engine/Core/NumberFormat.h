#pragma once

#include <string>

namespace Engine
{

// Fixed-point text of a number as the "{0:0.0}"-style formats of names and counters expect: the value is
// first cut to the significant digits its type carries (7 for float, 15 for double), then rounded to
// `decimals` places with midpoints away from zero ("0.25" -> "0.3", "-2.5" -> "-3"). A result that rounds
// to zero carries no sign.
class NumberFormat
{
public:
    static std::string Fixed(float value, int decimals);
    static std::string Fixed(double value, int decimals);
};

} // namespace Engine
