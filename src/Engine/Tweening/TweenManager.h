#pragma once

#include "Engine/Core/Runtime.h"
#include "Engine/Core/StableList.h"

#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

namespace Engine
{
class Object;
}

namespace Engine::Tweening
{

namespace Detail
{
class TweenCore;
}

// Runs the live tweens: frame tweens in the Animate phase, fixed-step ones in every FixedStep,
// each by the scaled delta of its phase, in the order they were created. Every runtime owns one
// (a runtime service, destroyed before the scheduler so that what it cancels can still resume).
class TweenManager final : public RuntimeService
{
public:
    explicit TweenManager(Runtime& runtime);
    ~TweenManager() override;
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // Throws std::logic_error when no runtime (and so no manager) exists.
    static TweenManager& Current();

    void Add(std::shared_ptr<Detail::TweenCore> tween);
    // A registered tween's target changed from `previous` (SetTarget after creation).
    void Retarget(const std::shared_ptr<Detail::TweenCore>& tween, const Object* previous);
    // Kills the top-level tweens whose target is `target`; returns how many. Costs the number of
    // tweens of that target, not of all tweens.
    int Kill(const Object* target, bool complete);
    void KillAll(bool complete);
    std::size_t ActiveCount() const;

private:
    using Core = std::shared_ptr<Detail::TweenCore>;

    void Update(bool fixedStep);
    void Unindex(const Core& tween, const Object* target);

    Runtime& runtime_;
    Runtime::HandlerId animateHandler_ = 0;
    Runtime::HandlerId fixedHandler_ = 0;
    // Visited by reference: no reference counting per tween per frame. Killed and nested tweens
    // leave the list (and the index) at the next pass that reaches them.
    StableList<Core> tweens_;
    std::unordered_map<const Object*, std::vector<Core>> byTarget_;
};

} // namespace Engine::Tweening
