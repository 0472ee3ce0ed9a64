#include "Engine/Tweening/TweenManager.h"

#include "Engine/Core/Time.h"
#include "Engine/Tweening/Detail/TweenCore.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace Engine::Tweening
{
namespace
{
TweenManager* current = nullptr;
// Linked in by everything that makes tweens (they reach the manager through Current).
[[maybe_unused]] const bool registered =
    Runtime::RegisterService(1,
                             [](Runtime& runtime) -> std::unique_ptr<RuntimeService>
                             { return std::make_unique<TweenManager>(runtime); });
} // namespace

TweenManager::TweenManager(Runtime& runtime) : runtime_(runtime)
{
    if (current)
        throw std::logic_error("a tween manager is already running");
    animateHandler_ = runtime.AddFrameHandler(FramePhase::Animate, [this] { Update(false); });
    fixedHandler_ = runtime.AddFrameHandler(FramePhase::FixedStep, [this] { Update(true); });
    current = this;
}

TweenManager::~TweenManager()
{
    runtime_.RemoveFrameHandler(animateHandler_);
    runtime_.RemoveFrameHandler(fixedHandler_);
    current = nullptr;
}

TweenManager& TweenManager::Current()
{
    if (!current)
        throw std::logic_error("tweens need a running Engine::Runtime");
    return *current;
}

void TweenManager::Add(std::shared_ptr<Detail::TweenCore> tween)
{
    tweens_.push_back(std::move(tween));
}

void TweenManager::Update(bool fixedStep)
{
    const float dt = Time::DeltaTime();
    ++updating_;
    // Tweens created by callbacks during this pass start with the next one.
    const std::size_t count = tweens_.size();
    for (std::size_t i = 0; i < count; ++i)
    {
        auto tween = tweens_[i];
        if (tween->fixedStep == fixedStep)
            tween->Advance(dt);
    }
    --updating_;
    Compact();
}

int TweenManager::Kill(const Object* target, bool complete)
{
    int killed = 0;
    ++updating_;
    for (std::size_t i = 0, count = tweens_.size(); i < count; ++i)
    {
        auto tween = tweens_[i];
        if (tween->Target() == target && !tween->IsKilled() && !tween->IsNested())
        {
            tween->Kill(complete);
            ++killed;
        }
    }
    --updating_;
    Compact();
    return killed;
}

void TweenManager::KillAll(bool complete)
{
    ++updating_;
    for (std::size_t i = 0, count = tweens_.size(); i < count; ++i)
    {
        auto tween = tweens_[i];
        tween->Kill(complete);
    }
    --updating_;
    Compact();
}

std::size_t TweenManager::ActiveCount() const
{
    return static_cast<std::size_t>(std::count_if(tweens_.begin(), tweens_.end(),
                                                  [](const auto& tween)
                                                  { return !tween->IsKilled() && !tween->IsNested(); }));
}

void TweenManager::Compact()
{
    if (updating_ > 0)
        return;
    std::erase_if(tweens_, [](const auto& tween) { return tween->IsKilled() || tween->IsNested(); });
}

} // namespace Engine::Tweening
