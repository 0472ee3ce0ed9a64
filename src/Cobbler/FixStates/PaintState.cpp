/*
 * Lists the painting stage's steps in play order; each later one starts when its predecessor calls
 * ChangeState.
 */
#include "Cobbler/FixStates/PaintState.h"

#include "Cobbler/FixSegments/PaintShoeWithSpray.h"
#include "Cobbler/FixSegments/ShoeFinishCleaning.h"
#include "Cobbler/FixSegments/TapToRestart.h"

namespace FixStates
{

PaintState::PaintState(Game::Units::ShoeView& shoeView, Game::Input::GameInputController& gameInputController,
                       Game::Level::PaintStateData& data, Game::Level::GlobalData& dataGlobal,
                       Engine::Di::SignalBus& signalBus)
{
    using namespace FixSegments;
    Add<PaintShoeWithSpray>(shoeView, data, dataGlobal);
    Add<ShoeFinishCleaning>(shoeView, data, dataGlobal, signalBus);
    // Must stay last: its ChangeState finds no next step and raises OnCompleteState, which makes
    // the tap the end of the stage.
    Add<TapToRestart>(shoeView, data, dataGlobal, gameInputController, signalBus);
}

} // namespace FixStates
