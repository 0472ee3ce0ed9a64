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

// The camera rides the stitch path; it is not turned, so it keeps the view the last step left,
// changed only by the path object's own rotation.
class FocusOnStitch : public FixSegment
{
public:
    FocusOnStitch(FixStates::FixState& fixState, Game::Units::ShoeView& shoeView, Game::Level::StitchStateData& data);

    void Init() override;
    void Update() override;
    void End() override;

private:
    Game::Level::StitchStateData& data_;
};

} // namespace FixSegments
