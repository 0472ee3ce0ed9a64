#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Math.h"
#include "Engine/Tweening/Ease.h"
#include "Engine/Tweening/Tween.h"

#include <functional>

namespace Engine::Tweening
{

// An authored tween of its own object that can be played forwards and backwards, like a podium
// rising and sinking. The start values are taken the first time it plays and kept, so forward
// and backward play move between the same two states.
class TweenAnimation : public Component
{
public:
    enum class Kind
    {
        Move,
        LocalMove,
        Rotate,
        LocalRotate,
        Scale,
        Fade,
    };

    Kind kind = Kind::LocalMove;
    // Position, Euler angles in degrees, or local scale.
    Vector3 endValue{0.0f};
    // The alpha a fade ends at.
    float endAlpha = 0.0f;
    // endValue is an offset from (for rotations: applied on top of) the start value.
    bool relative = false;
    float duration = 1.0f;
    float delay = 0.0f;
    Ease ease = DefaultEase;
    bool fixedStep = false;
    // Plays forward when the component starts.
    bool autoPlay = true;
    // A fade reads and writes the alpha through these (say, of an image's colour).
    std::function<float()> getAlpha;
    std::function<void(float)> setAlpha;

    Event<> OnComplete;
    Event<> OnRewind;

    // From where it is towards the end; nothing once at the end.
    void PlayForward();
    // From where it is back towards the start; nothing at the start.
    void PlayBackwards();
    // Jumps to the start values and plays forward (the delay runs again).
    void Restart();
    void Pause();

    bool IsComplete() const { return tween_.IsComplete(); }

    void Start() override;
    void OnDestroy() override;

private:
    // Empty when the animation cannot be built (a fade without accessors, logged).
    Tween& EnsureTween();
    Tween MakeTween();

    Tween tween_;
};

} // namespace Engine::Tweening
