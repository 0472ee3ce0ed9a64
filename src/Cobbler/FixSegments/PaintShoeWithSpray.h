#pragma once

#include "Cobbler/FixSegments/ColouringStep.h"

namespace Game::Level
{
class GlobalData;
class PaintStateData;
} // namespace Game::Level

namespace FixSegments
{

// The paint stage's first step: the player sprays the shoe until its meter's goal.
class PaintShoeWithSpray : public ColouringStep
{
public:
    PaintShoeWithSpray(FixStates::FixState& fixState, Game::Units::ShoeView& shoeView,
                       Game::Level::PaintStateData& data, Game::Level::GlobalData& dataGlobal);

    void Init() override;
    void End() override;

private:
    Game::Level::PaintStateData& data_;
    Game::Level::GlobalData& dataGlobal_;
};

} // namespace FixSegments
