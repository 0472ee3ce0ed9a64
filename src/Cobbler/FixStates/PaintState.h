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
class GlobalData;
class PaintStateData;
} // namespace Game::Level
namespace Game::Units
{
class ShoeView;
}

namespace FixStates
{

// Spray-painting, then the finished shoe is shown and a tap completes it.
class PaintState : public SegmentedState
{
public:
    PaintState(Game::Units::ShoeView& shoeView, Game::Input::GameInputController& gameInputController, Game::Level::PaintStateData& data, Game::Level::GlobalData& dataGlobal, Engine::Di::SignalBus& signalBus);
};

} // namespace FixStates
