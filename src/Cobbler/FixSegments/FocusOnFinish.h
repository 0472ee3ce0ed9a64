#pragma once

#include "Cobbler/FixSegments/FixSegment.h"

namespace Game::Level
{
class StitchStateData;
}
namespace Game::Units
{
class ShoeView;
}

namespace FixSegments
{

// Last stitch step: the camera flies to the finish path and rides it while the look point
// returns to the start view; the needle goes away.
class FocusOnFinish : public FixSegment
{
public:
    FocusOnFinish(FixStates::FixState& fixState, Game::Units::ShoeView& shoeView, Game::Level::StitchStateData& data);

    void Init() override;
    void Update() override;
    void End() override;

private:
    void Arrived();

    Game::Units::ShoeView& shoeView_;
    Game::Level::StitchStateData& data_;
    bool lookAt_ = false;
};

} // namespace FixSegments
