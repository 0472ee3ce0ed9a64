/*
 * Builds one tween from the component's fields when it is first played and reuses it for play in
 * both directions. The play methods go through EnsureTween, which calls MakeTween only while the
 * held handle is not active. The fields are copied into the core at that moment, so later edits do
 * not reach a tween that already exists.
 */
#include "Engine/Tweening/TweenAnimation.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Transform.h"
#include "Engine/Tweening/Detail/RotationTween.h"
#include "Engine/Tweening/Detail/TransformVectorTween.h"
#include "Engine/Tweening/Detail/ValueTween.h"
#include "Engine/Tweening/TweenManager.h"

#include <algorithm>
#include <memory>

namespace Engine::Tweening
{

Tween TweenAnimation::MakeTween()
{
    Transform* t = &GetTransform();
    std::shared_ptr<Detail::TweenCore> core;
    switch (kind)
    {
    case Kind::Move:
    case Kind::LocalMove:
    case Kind::Scale:
    {
        // Only three kinds reach this case, so whatever is neither Move nor LocalMove is Scale.
        const auto vector = kind == Kind::Move        ? Detail::TransformVector::Position
                            : kind == Kind::LocalMove ? Detail::TransformVector::LocalPosition
                                                      : Detail::TransformVector::LocalScale;
        auto value = Detail::MakeTransformVectorTween(t, vector, endValue);
        value->SetRelative(relative);
        core = value;
        break;
    }
    case Kind::Rotate:
    case Kind::LocalRotate:
    {
        auto rotation = std::make_shared<Detail::RotationTween>(t, Transform::EulerToQuaternion(endValue),
                                                                kind == Kind::LocalRotate);
        rotation->SetRelative(relative);
        core = rotation;
        break;
    }
    case Kind::Fade:
    {
        if (!getAlpha || !setAlpha)
        {
            Log::Error("TweenAnimation on " + Name() + ": a fade needs getAlpha and setAlpha");
            return {};
        }
        auto fade = std::make_shared<Detail::ValueTween<float>>(getAlpha, setAlpha, endAlpha);
        fade->SetRelative(relative);
        // The accessors belong to this component's object: the fade dies with it.
        fade->SetTarget(this);
        core = fade;
        break;
    }
    }
    // Negative times are raised to 0, so a duration of -1 acts as 0.
    core->duration = std::max(duration, 0.0f);
    core->delay = std::max(delay, 0.0f);
    core->ease = ease;
    core->fixedStep = fixedStep;
    // Keeps the core after it reaches its end, so the same tween, with its start values, can play
    // back.
    core->autoKill = false;
    // The handlers hold a bare pointer to this component, so the tween must not outlive it;
    // OnDestroy kills it.
    core->onComplete.Add([this] { OnComplete.Raise(); });
    core->onRewind.Add([this] { OnRewind.Raise(); });
    // Registered at rest: the play method that asked for the tween picks the direction next.
    core->Pause();
    TweenManager::Current().Add(core);
    return Tween(core);
}

Tween& TweenAnimation::EnsureTween()
{
    // After a failed build the handle is empty and stays inactive, so each later play call tries,
    // and logs, again.
    if (!tween_.IsActive())
        tween_ = MakeTween();
    return tween_;
}

void TweenAnimation::PlayForward()
{
    EnsureTween().PlayForward();
}

void TweenAnimation::PlayBackwards()
{
    EnsureTween().PlayBackwards();
}

void TweenAnimation::Restart()
{
    EnsureTween().Restart();
}

void TweenAnimation::Pause()
{
    // Does not build a tween: before the first play the handle is empty and nothing happens.
    tween_.Pause();
}

void TweenAnimation::Start()
{
    if (autoPlay)
        PlayForward();
}

void TweenAnimation::OnDestroy()
{
    tween_.Kill();
}

} // namespace Engine::Tweening
