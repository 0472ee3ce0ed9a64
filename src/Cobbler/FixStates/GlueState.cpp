/*
 * Lists the steps of the sole repair; SegmentedState runs them in the order they are added here,
 * so moving a line changes the order of play.
 */
#include "Cobbler/FixStates/GlueState.h"

#include "Cobbler/FixSegments/FixSoleAnimation.h"
#include "Cobbler/FixSegments/FixSoleWithAction.h"
#include "Cobbler/FixSegments/FixWithGlue.h"
#include "Cobbler/FixSegments/FocusOnFront.h"

namespace FixStates
{

GlueState::GlueState(Game::Units::ShoeView& shoeView, Game::Input::GameInputController& gameInputController,
                     Game::Level::GlueStateData& data, Game::Level::GlobalData& dataGlobal,
                     Engine::Di::SignalBus& signalBus)
{
    using namespace FixSegments;
    Add<FocusOnFront>(shoeView, data, dataGlobal);
    Add<FixWithGlue>(shoeView, data, gameInputController, signalBus);
    Add<FixSoleWithAction>(shoeView, data, gameInputController, signalBus);
    // Being last, this step completes the stage when it calls ChangeState.
    Add<FixSoleAnimation>(shoeView, signalBus);
}

} // namespace FixStates
