#pragma once

#include "Engine/Tweening/Detail/TweenCore.h"

#include <functional>
#include <utility>

namespace Engine::Tweening::Detail
{

// Tweens a float or vector value read and written through accessors. The accessors are only
// called while the target (if one is set) is alive.
template <class V> class ValueTween final : public TweenCore
{
public:
    ValueTween(std::function<V()> getter, std::function<void(V)> setter, V to)
        : getter_(std::move(getter)), setter_(std::move(setter)), to_(to)
    {
    }

    // Makes `to` an offset from the start value.
    void SetRelative(bool relative) { relative_ = relative; }

protected:
    void Begin() override
    {
        from_ = getter_();
        if (relative_)
            end_ = from_ + to_;
        else
            end_ = to_;
    }

    // from*(1-e) + to*e hits both ends exactly.
    void Apply(float eased) override { setter_(from_ * (1.0f - eased) + end_ * eased); }

private:
    std::function<V()> getter_;
    std::function<void(V)> setter_;
    V to_;
    V from_{};
    V end_{};
    bool relative_ = false;
};

} // namespace Engine::Tweening::Detail
