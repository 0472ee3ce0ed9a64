#include "Cobbler/Game/Units/NikeAirView.h"

namespace Game::Units
{

void NikeAirView::ShowByState(ShoeController::ShoeState state)
{
    using State = ShoeController::ShoeState;
    if (state == State::Paint)
        ShowOnly({paintBody, clearBody}, paintBody);
    else if (state == State::Clear)
        ShowOnly({paintBody, clearBody}, clearBody);
}

} // namespace Game::Units
