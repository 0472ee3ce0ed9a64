#pragma once

#include "Cobbler/FixSegments/FixSegment.h"
#include "Engine/Core/Ref.h"

namespace Engine::Di
{
class SignalBus;
}
namespace Game::Units
{
class ShoeView;
}

namespace FixSegments
{

// Hides the tip and plays the sole-fixing animation ("FixSole") to its end event.
class FixSoleAnimation : public FixSegment
{
public:
    FixSoleAnimation(FixStates::FixState& fixState, Game::Units::ShoeView& shoeView, Engine::Di::SignalBus& signalBus);
    ~FixSoleAnimation() override;

    void Init() override;
    void Update() override;
    void End() override;

private:
    void AnimationComplete();

    Engine::Ref<Game::Units::ShoeView> shoeView_;
    Engine::Di::SignalBus& signalBus_;
};

} // namespace FixSegments
