/*
 * Drives one path tween for a component, created on the first Play or Restart and then reused.
 */
#include "Engine/Tweening/PathAnimation.h"

#include "Engine/Core/Transform.h"
#include "Engine/Tweening/Tweens.h"

namespace Engine::Tweening
{

Tween& PathAnimation::EnsureTween()
{
    if (!tween_.IsActive())
    {
        tween_ = Tweens::FollowPath(&GetTransform(), options, duration)
                     .SetEase(ease)
                     .SetFixedStep(fixedStep)
                     .SetAutoKill(false);
        tween_.OnComplete().Add([this] { OnComplete.Raise(); });
        // New tweens start out playing, so the caller decides when this one runs.
        tween_.Pause();
    }
    return tween_;
}

void PathAnimation::Restart()
{
    EnsureTween().Restart();
}

void PathAnimation::Play()
{
    EnsureTween().Play();
}

void PathAnimation::Pause()
{
    tween_.Pause();
}

void PathAnimation::Start()
{
    if (autoPlay)
        Play();
}

void PathAnimation::OnDestroy()
{
    tween_.Kill();
}

} // namespace Engine::Tweening
