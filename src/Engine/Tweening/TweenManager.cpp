/*
 * Holds the registered tweens in a list and advances them from two frame handlers, each stepping
 * only the tweens whose fixedStep flag matches its phase. A second index groups tweens by target,
 * so killing by target need not walk the list; Add, Retarget and Update keep the two in step.
 * Killing leaves the entries in place, and the next pass that reaches them takes them out of both.
 * The constructor publishes the instance that Current returns and the destructor withdraws it.
 */
#include "Engine/Tweening/TweenManager.h"

#include "Engine/Core/Time.h"
#include "Engine/Tweening/Detail/TweenCore.h"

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
    // Checked before the handlers are added: a constructor that throws never gets its destructor
    // run, so handlers added earlier would stay behind with a dangling this.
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
    tween->registered = true;
    // A tween without a target goes into the list alone, so Kill by target cannot find it.
    if (const Object* target = tween->Target())
        byTarget_[target].push_back(tween);
    tweens_.Add(std::move(tween));
}

void TweenManager::Retarget(const std::shared_ptr<Detail::TweenCore>& tween, const Object* previous)
{
    // Without this exit an unchanged tween would be taken out and put back at the end of its
    // group.
    if (previous == tween->Target())
        return;
    if (previous)
        Unindex(tween, previous);
    if (const Object* target = tween->Target())
        byTarget_[target].push_back(tween);
}

void TweenManager::Unindex(const Core& tween, const Object* target)
{
    const auto found = byTarget_.find(target);
    if (found == byTarget_.end())
        return;
    std::erase(found->second, tween);
    // An emptied group is erased, so the map does not collect keys of objects that have no tweens
    // left.
    if (found->second.empty())
        byTarget_.erase(found);
}

void TweenManager::Update(bool fixedStep)
{
    const float dt = Time::DeltaTime();
    // Tweens created by callbacks during this pass start with the next one.
    tweens_.ForEach(
        [&](Core& tween, std::size_t index)
        {
            if (tween->fixedStep == fixedStep && !tween->IsKilled() && !tween->IsNested())
                tween->Advance(dt);
            // Tested after the advance, so a tween that ends in this step leaves in the same pass.
            // The phase does not matter here: a frame pass also removes a killed fixed-step tween.
            if (tween->IsKilled() || tween->IsNested())
            {
                if (const Object* target = tween->Target())
                    Unindex(tween, target);
                tweens_.RemoveAt(index);
            }
        });
}

int TweenManager::Kill(const Object* target, bool complete)
{
    const auto found = byTarget_.find(target);
    if (found == byTarget_.end())
        return 0;
    // A copy: completion callbacks may start or kill tweens of the same target.
    const std::vector<Core> tweens = found->second;
    int killed = 0;
    // Checked again for each entry, because a callback of an earlier one may have killed, nested
    // or retargeted it. If the first of two tweens kills the second on completion, the result is
    // 1.
    for (const Core& tween : tweens)
        if (tween->Target() == target && !tween->IsKilled() && !tween->IsNested())
        {
            tween->Kill(complete);
            ++killed;
        }
    return killed;
}

void TweenManager::KillAll(bool complete)
{
    tweens_.ForEach([complete](Core& tween) { tween->Kill(complete); });
}

std::size_t TweenManager::ActiveCount() const
{
    // Counted one by one, since the list can still hold killed or nested tweens: three entries
    // with one killed give 2.
    std::size_t active = 0;
    tweens_.ForEach(
        [&active](const Core& tween)
        {
            if (!tween->IsKilled() && !tween->IsNested())
                ++active;
        });
    return active;
}

} // namespace Engine::Tweening
