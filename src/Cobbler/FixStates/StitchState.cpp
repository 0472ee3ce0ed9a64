/*
 * Adds the steps of the seam repair; the order of the Add calls is the order of play, because
 * SegmentedState walks its list from front to back.
 */
#include "Cobbler/FixStates/StitchState.h"

#include "Cobbler/FixSegments/ConnectShoePartsAction.h"
#include "Cobbler/FixSegments/ConnectShoePartsAnimation.h"
#include "Cobbler/FixSegments/FixWithNeedleAction.h"
#include "Cobbler/FixSegments/FixWithNeedleAnimation.h"
#include "Cobbler/FixSegments/FocusOnBreakage.h"
#include "Cobbler/FixSegments/FocusOnFinish.h"
#include "Cobbler/FixSegments/FocusOnStitch.h"
#include "Cobbler/FixSegments/ShoeStartPos.h"

namespace FixStates
{

StitchState::StitchState(Game::Units::ShoeView& shoeView, Game::Input::GameInputController& gameInputController,
                         Game::Level::StitchStateData& data, Engine::Di::SignalBus&)
{
    using namespace FixSegments;
    // Must come first: it restarts the shoe with its parts broken and hides the needle, and the
    // later steps start from there.
    Add<ShoeStartPos>(shoeView, data, gameInputController);
    Add<FocusOnBreakage>(shoeView, data);
    Add<ConnectShoePartsAction>(shoeView, data, gameInputController);
    Add<ConnectShoePartsAnimation>(shoeView);
    Add<FocusOnStitch>(shoeView, data);
    Add<FixWithNeedleAction>(shoeView, data, gameInputController);
    Add<FixWithNeedleAnimation>(shoeView, data);
    // ChangeState finds no step after this one, so its end completes the stage.
    Add<FocusOnFinish>(shoeView, data);
}

} // namespace FixStates
