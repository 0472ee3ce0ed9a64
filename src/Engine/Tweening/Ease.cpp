/*
 * Maps tween progress to eased progress. Evaluate handles the ends itself and leaves the open
 * range between them to Curve, which works in double.
 */
#include "Engine/Tweening/Ease.h"

#include <cmath>
#include <numbers>

namespace Engine::Tweening
{
namespace
{
constexpr double BackOvershoot = 1.70158;

// Four parabolas that meet at 1/d, 2/d and 2.5/d. Each later one is shifted to its own low point,
// and the bounces bottom out at 0.75, 0.9375 and 0.984375. For t = 0.5 the second applies: t
// becomes about -0.045 and the result is 0.765625.
double OutBounce(double t)
{
    constexpr double n = 7.5625;
    constexpr double d = 2.75;
    if (t < 1.0 / d)
        return n * t * t;
    if (t < 2.0 / d)
    {
        t -= 1.5 / d;
        return n * t * t + 0.75;
    }
    if (t < 2.5 / d)
    {
        t -= 2.25 / d;
        return n * t * t + 0.9375;
    }
    t -= 2.625 / d;
    return n * t * t + 0.984375;
}

double Curve(Ease ease, double t)
{
    using std::numbers::pi;
    switch (ease)
    {
    case Ease::Linear:
        return t;
    case Ease::InSine:
        return 1.0 - std::cos(t * pi / 2.0);
    case Ease::OutSine:
        return std::sin(t * pi / 2.0);
    case Ease::InOutSine:
        return -(std::cos(pi * t) - 1.0) / 2.0;
    case Ease::InQuad:
        return t * t;
    case Ease::OutQuad:
        return 1.0 - (1.0 - t) * (1.0 - t);
    case Ease::InOutQuad:
        return t < 0.5 ? 2.0 * t * t : 1.0 - std::pow(-2.0 * t + 2.0, 2.0) / 2.0;
    case Ease::InCubic:
        return t * t * t;
    case Ease::OutCubic:
        return 1.0 - std::pow(1.0 - t, 3.0);
    case Ease::InOutCubic:
        return t < 0.5 ? 4.0 * t * t * t : 1.0 - std::pow(-2.0 * t + 2.0, 3.0) / 2.0;
    case Ease::InBack:
        // Dips below 0 before rising: t = 0.5 gives about -0.088.
        return (BackOvershoot + 1.0) * t * t * t - BackOvershoot * t * t;
    case Ease::OutBack:
        return 1.0 + (BackOvershoot + 1.0) * std::pow(t - 1.0, 3.0) + BackOvershoot * std::pow(t - 1.0, 2.0);
    case Ease::InBounce:
        // The In curve is the Out curve turned around in both time and value.
        return 1.0 - OutBounce(1.0 - t);
    case Ease::OutBounce:
        return OutBounce(t);
    }
    return t;
}
} // namespace

float Evaluate(Ease ease, float t)
{
    // Written as a negated test so that NaN also gives 0.
    if (!(t > 0.0f))
        return 0.0f;
    // Returning the ends directly keeps rounding in the curves from missing them.
    if (t >= 1.0f)
        return 1.0f;
    return static_cast<float>(Curve(ease, t));
}

} // namespace Engine::Tweening
