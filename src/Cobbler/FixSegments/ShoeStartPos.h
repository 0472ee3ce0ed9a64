#pragma once

#include "Cobbler/FixSegments/FixSegment.h"

namespace Game::Input
{
class GameInputController;
}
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

// First stitch step, one frame long: restarts the shoe broken, hides the needle and starts the
// start path; the next step takes the camera over at once.
class ShoeStartPos : public FixSegment
{
public:
    ShoeStartPos(FixStates::FixState& fixState, Game::Units::ShoeView& shoeView, Game::Level::StitchStateData& data,
                 Game::Input::GameInputController& gameInputController);

    void Init() override;
    void Update() override;
    void End() override;

private:
    void PathComplete();

    Game::Units::ShoeView& shoeView_;
    Game::Level::StitchStateData& data_;
};

} // namespace FixSegments
