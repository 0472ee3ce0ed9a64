#pragma once

namespace Engine::Tweening
{

// Easing curves: progress 0..1 in, eased progress out. Every curve maps 0 to 0 and 1 to 1
// exactly; Back and Bounce leave 0..1 in between.
enum class Ease
{
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    InBounce,
    OutBounce,
};

// The curve a tween uses unless it is given another: starts fast, settles softly.
constexpr Ease DefaultEase = Ease::OutQuad;

// Progress outside 0..1 is clamped.
float Evaluate(Ease ease, float t);

} // namespace Engine::Tweening
