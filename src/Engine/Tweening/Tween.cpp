#include "Engine/Tweening/Tween.h"

#include "Engine/Tweening/Detail/TweenCore.h"

#include <utility>

namespace Engine::Tweening
{

Tween::Tween(std::shared_ptr<Detail::TweenCore> core) : core_(std::move(core)) {}

Tween& Tween::SetEase(Ease ease)
{
    if (core_)
        core_->ease = ease;
    return *this;
}

Tween& Tween::SetDelay(float seconds)
{
    if (core_)
        core_->delay = seconds > 0.0f ? seconds : 0.0f;
    return *this;
}

Tween& Tween::SetFixedStep(bool fixedStep)
{
    if (core_)
        core_->fixedStep = fixedStep;
    return *this;
}

Tween& Tween::SetAutoKill(bool autoKill)
{
    if (core_)
        core_->autoKill = autoKill;
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback)
{
    if (core_)
        core_->onComplete = std::move(callback);
    return *this;
}

Tween& Tween::OnRewind(std::function<void()> callback)
{
    if (core_)
        core_->onRewind = std::move(callback);
    return *this;
}

Tween& Tween::SetTarget(const Object* target)
{
    if (core_)
        core_->SetTarget(target);
    return *this;
}

void Tween::Kill(bool complete)
{
    if (core_)
        core_->Kill(complete);
}

void Tween::Pause()
{
    if (core_)
        core_->Pause();
}

void Tween::Play()
{
    if (core_)
        core_->Play();
}

void Tween::PlayForward()
{
    if (core_)
        core_->PlayForward();
}

void Tween::PlayBackwards()
{
    if (core_)
        core_->PlayBackwards();
}

void Tween::Restart()
{
    if (core_)
        core_->Restart();
}

bool Tween::IsActive() const
{
    return core_ && !core_->IsKilled();
}
bool Tween::IsPlaying() const
{
    return core_ && core_->IsPlaying();
}
bool Tween::IsComplete() const
{
    return core_ && core_->IsComplete();
}
float Tween::Duration() const
{
    return core_ ? core_->TotalDuration() : 0.0f;
}
float Tween::Elapsed() const
{
    return core_ ? core_->Elapsed() : 0.0f;
}

} // namespace Engine::Tweening
