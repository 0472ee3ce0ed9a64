/*
 * Builds a stage of a single step, so the first ChangeState from that step already completes the
 * stage.
 */
#include "Cobbler/FixStates/FoamState.h"

#include "Cobbler/FixSegments/PaintShoeWithFoam.h"

namespace FixStates
{

FoamState::FoamState(Game::Units::ShoeView& shoeView, Game::Level::FoamStateData& data,
                     Game::Level::GlobalData& dataGlobal, Engine::Di::SignalBus&)
{
    Add<FixSegments::PaintShoeWithFoam>(shoeView, data, dataGlobal);
}

} // namespace FixStates
