#pragma once

#include "Cobbler/FixSegments/FixSegment.h"
#include "Engine/Core/Ref.h"

namespace Game::Units
{
class ShoeView;
}

namespace FixSegments
{

// Plays the parts-fixing animation ("FixParts") to its end event.
class ConnectShoePartsAnimation : public FixSegment
{
public:
    ConnectShoePartsAnimation(FixStates::FixState& fixState, Game::Units::ShoeView& shoeView);
    ~ConnectShoePartsAnimation() override;

    void Init() override;
    void Update() override;
    void End() override;

private:
    void AnimationComplete();

    Engine::Ref<Game::Units::ShoeView> shoeView_;
};

} // namespace FixSegments
