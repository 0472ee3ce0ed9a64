#pragma once

#include "Cobbler/Game/Units/ShoeView.h"

namespace Game::Units
{

// The first model: a torn seam, then foam, water and paint; one body shown per state.
class BalenciagaView : public ShoeView
{
public:
    Engine::SceneObject* brokenBody = nullptr;
    Engine::SceneObject* foamBody = nullptr;
    Engine::SceneObject* paintBody = nullptr;
    Engine::SceneObject* waterBody = nullptr;
    Engine::SceneObject* clearBody = nullptr;

    void ShowByState(ShoeController::ShoeState state) override;
};

} // namespace Game::Units
