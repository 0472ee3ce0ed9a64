#pragma once

#include "Cobbler/FixStates/SegmentedState.h"

namespace Engine::Di
{
class SignalBus;
}
namespace Game::Input
{
class GameInputController;
}
namespace Game::Level
{
class StitchStateData;
} // namespace Game::Level
namespace Game::Units
{
class ShoeView;
}

namespace FixStates
{

// The torn seam: pull the parts together, sew them, watch the needle.
class StitchState : public SegmentedState
{
public:
    StitchState(Game::Units::ShoeView& shoeView, Game::Input::GameInputController& gameInputController, Game::Level::StitchStateData& data, Engine::Di::SignalBus& signalBus);
};

} // namespace FixStates
