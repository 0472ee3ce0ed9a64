/*
 * Builds the washing stage from one step, which gets the shoe, the water data and the shared data.
 */
#include "Cobbler/FixStates/WaterState.h"

#include "Cobbler/FixSegments/PaintShoeWithWater.h"

namespace FixStates
{

WaterState::WaterState(Game::Units::ShoeView& shoeView, Game::Input::GameInputController&,
                       Game::Level::WaterStateData& data, Game::Level::GlobalData& dataGlobal, Engine::Di::SignalBus&)
{
    Add<FixSegments::PaintShoeWithWater>(shoeView, data, dataGlobal);
}

} // namespace FixStates
