#pragma once

#include "Cobbler/FixSegments/FixSegment.h"
#include "Engine/Core/Ref.h"

namespace Game::Level
{
class StitchStateData;
}
namespace Game::Units
{
class NeedleView;
class ShoeView;
} // namespace Game::Units

namespace FixSegments
{

// Shows the needle and plays its stitching animation ("NeedleFix") to its end event.
class FixWithNeedleAnimation : public FixSegment
{
public:
    FixWithNeedleAnimation(FixStates::FixState& fixState, Game::Units::ShoeView& shoeView,
                           Game::Level::StitchStateData& data);
    ~FixWithNeedleAnimation() override;

    void Init() override;
    void Update() override;
    void End() override;

private:
    void AnimationComplete();

    Engine::Ref<Game::Units::NeedleView> needle_;
};

} // namespace FixSegments
