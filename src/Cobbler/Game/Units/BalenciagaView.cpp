/*
 * Hands this model's five bodies to ShowBodyOf, named in the order C++ requires.
 */
#include "Cobbler/Game/Units/BalenciagaView.h"

namespace Game::Units
{

void BalenciagaView::ShowByState(ShoeController::ShoeState state)
{
    ShowBodyOf(
        state,
        {.broken = brokenBody, .foam = foamBody, .water = waterBody, .paint = paintBody, .clear = clearBody});
}

} // namespace Game::Units
