#pragma once

#include "Cobbler/FixSegments/ColouringStep.h"

namespace Game::Level
{
class GlobalData;
class WaterStateData;
} // namespace Game::Level

namespace FixSegments
{

// The water stage: the player washes the foam and the dirt off until its meter's goal.
class PaintShoeWithWater : public ColouringStep
{
public:
    PaintShoeWithWater(FixStates::FixState& fixState, Game::Units::ShoeView& shoeView,
                       Game::Level::WaterStateData& data, Game::Level::GlobalData& dataGlobal);

    void Init() override;
    void End() override;

private:
    Game::Level::WaterStateData& data_;
    Game::Level::GlobalData& dataGlobal_;
};

} // namespace FixSegments
