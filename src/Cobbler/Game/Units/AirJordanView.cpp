#include "Cobbler/Game/Units/AirJordanView.h"

namespace Game::Units
{

void AirJordanView::ShowByState(ShoeController::ShoeState state)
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
    case State::Clear:
        shown = clearBody;
        break;
    case State::Paint:
        return; // this model has no painted body
    }
    ShowOnly({brokenBody, foamBody, waterBody, clearBody}, shown);
}

} // namespace Game::Units
