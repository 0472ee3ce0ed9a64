#pragma once

#include "Cobbler/FixSegments/ColouringStep.h"

namespace Game::Level
{
class FoamStateData;
class GlobalData;
} // namespace Game::Level

namespace FixSegments
{

// The foam stage: the player covers the dirty shoe with foam until its meter's goal.
class PaintShoeWithFoam : public ColouringStep
{
public:
    PaintShoeWithFoam(FixStates::FixState& fixState, Game::Units::ShoeView& shoeView,
                      Game::Level::FoamStateData& data, Game::Level::GlobalData& dataGlobal);

    void Init() override;
    void End() override;

private:
    Game::Level::FoamStateData& data_;
    Game::Level::GlobalData& dataGlobal_;
};

} // namespace FixSegments
