#pragma once

#include "Cobbler/Game/Units/ShoeView.h"

namespace Game::Units
{

// The second model: a loose sole; only the painted and the clean bodies switch.
class NikeAirView : public ShoeView
{
public:
    Engine::SceneObject* paintBody = nullptr;
    Engine::SceneObject* clearBody = nullptr;

    void ShowByState(ShoeController::ShoeState state) override;
};

} // namespace Game::Units
