#pragma once

#include "Cobbler/Game/Units/ShoeView.h"

namespace Game::Units
{

// A third model with no paint body; no spawn uses it yet.
class AirJordanView : public ShoeView
{
public:
    Engine::SceneObject* brokenBody = nullptr;
    Engine::SceneObject* foamBody = nullptr;
    Engine::SceneObject* waterBody = nullptr;
    Engine::SceneObject* clearBody = nullptr;

    void ShowByState(ShoeController::ShoeState state) override;
};

} // namespace Game::Units
