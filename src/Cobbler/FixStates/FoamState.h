/*
 * Declares a stage that only picks its step in the constructor and inherits the running of it from
 * SegmentedState, so it needs no overrides of its own.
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
class FoamStateData;
class GlobalData;
} // namespace Game::Level
namespace Game::Units
{
class ShoeView;
}

namespace FixStates
{

// Covering the dirty shoe with foam.
class FoamState : public SegmentedState
{
public:
    FoamState(Game::Units::ShoeView& shoeView, Game::Level::FoamStateData& data, Game::Level::GlobalData& dataGlobal, Engine::Di::SignalBus& signalBus);
};

} // namespace FixStates
