/*
 * Supplies only the paint and clear bodies for the state switch.
 */
#include "Cobbler/Game/Units/NikeAirView.h"

namespace Game::Units
{

void NikeAirView::ShowByState(ShoeController::ShoeState state)
{
    ShowBodyOf(state, {.paint = paintBody, .clear = clearBody});
}

} // namespace Game::Units
