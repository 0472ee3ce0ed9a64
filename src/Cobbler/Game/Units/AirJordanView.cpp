/*
 * Maps a shoe state to this model's bodies, leaving paint at its default.
 */
#include "Cobbler/Game/Units/AirJordanView.h"

namespace Game::Units
{

void AirJordanView::ShowByState(ShoeController::ShoeState state)
{
    ShowBodyOf(state, {.broken = brokenBody, .foam = foamBody, .water = waterBody, .clear = clearBody});
}

} // namespace Game::Units
