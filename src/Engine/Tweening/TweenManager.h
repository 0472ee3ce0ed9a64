#pragma once

#include "Engine/Core/Runtime.h"

#include <cstddef>
#include <memory>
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
    // Kills the top-level tweens whose target is `target`; returns how many.
    int Kill(const Object* target, bool complete);
    void KillAll(bool complete);
    std::size_t ActiveCount() const;

private:
    void Update(bool fixedStep);
    void Compact();

    Runtime& runtime_;
    Runtime::HandlerId animateHandler_ = 0;
    Runtime::HandlerId fixedHandler_ = 0;
    std::vector<std::shared_ptr<Detail::TweenCore>> tweens_;
    int updating_ = 0;
};

} // namespace Engine::Tweening
