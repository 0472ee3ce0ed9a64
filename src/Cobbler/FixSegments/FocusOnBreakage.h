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

// The camera rides the break path to the tear while the look point moves onto it.
class FocusOnBreakage : public FixSegment
{
public:
    FocusOnBreakage(FixStates::FixState& fixState, Game::Units::ShoeView& shoeView,
                    Game::Level::StitchStateData& data);

    void Init() override;
    void Update() override;
    void End() override;

private:
    Game::Units::ShoeView& shoeView_;
    Game::Level::StitchStateData& data_;
};

} // namespace FixSegments
