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
class GlueStateData;
} // namespace Game::Level
namespace Game::Units
{
class ShoeView;
}

namespace FixStates
{

// The loose sole: hold for the glue, swipe up to press it on. Building it already lets the sole hang.
class GlueState : public SegmentedState
{
public:
    GlueState(Game::Units::ShoeView& shoeView, Game::Input::GameInputController& gameInputController, Game::Level::GlueStateData& data, Game::Level::GlobalData& dataGlobal, Engine::Di::SignalBus& signalBus);
};

} // namespace FixStates
