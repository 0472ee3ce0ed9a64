#include "Cobbler/Game/Units/BalenciagaView.h"

namespace Game::Units
{

void BalenciagaView::ShowByState(ShoeController::ShoeState state)
{
    using State = ShoeController::ShoeState;
    const Engine::SceneObject* shown = nullptr;
    switch (state)
    {
    case State::Broken:
        shown = brokenBody;
        break;
    case State::Water:
        shown = waterBody;
        break;
    case State::Foam:
        shown = foamBody;
        break;
    case State::Paint:
        shown = paintBody;
        break;
    case State::Clear:
        shown = clearBody;
        break;
    }
    ShowOnly({brokenBody, foamBody, paintBody, waterBody, clearBody}, shown);
}

} // namespace Game::Units
