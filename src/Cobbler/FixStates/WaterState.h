/*
 * Declares the washing stage, which only chooses its step in the constructor; starting, updating
 * and completing it are inherited from SegmentedState.
 */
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
class WaterStateData;
} // namespace Game::Level
namespace Game::Units
{
class ShoeView;
}

namespace FixStates
{

// Washing the foam and the dirt off.
class WaterState : public SegmentedState
{
public:
    WaterState(Game::Units::ShoeView& shoeView, Game::Input::GameInputController& gameInputController, Game::Level::WaterStateData& data, Game::Level::GlobalData& dataGlobal, Engine::Di::SignalBus& signalBus);
};

} // namespace FixStates
