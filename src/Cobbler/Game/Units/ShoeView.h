#pragma once

#include "Cobbler/Game/Units/ShoeController.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"

#include <vector>

namespace Engine
{
class Animator;
class Transform;
} // namespace Engine

namespace Game::Painting
{
class SprayingProgressProvider;
}

namespace Game::Units
{

class AnimationsCallbacks;

// The root of a shoe model: drives its animator by the four repair triggers, relays the ends of
// the repair animations, switches the model's bodies and hands out its coverage meters.
class ShoeView : public Engine::Component
{
public:
    static constexpr const char* FixPartsTrigger = "FixParts";
    static constexpr const char* BrokePartsTrigger = "BrokeParts";
    static constexpr const char* FixSoleTrigger = "FixSole";
    static constexpr const char* BrokeSoleTrigger = "BrokeSole";

    Engine::Animator* animator = nullptr;
    std::vector<Painting::SprayingProgressProvider*> progressProviders;
    AnimationsCallbacks* animationsCallbacks = nullptr;
    Engine::Transform* Touchable = nullptr;
    Engine::Transform* CameraLookAt = nullptr;

    Engine::Event<> FixPartActionComplete;
    Engine::Event<> FixSoleActionComplete;

    void Awake() override;

    void FixParts();
    void BrokeParts();
    void FixShoeSole();
    void BrokeShoeSole();
    void FixPartComplete();
    void FixSoleComplete();

    virtual void ShowByState(ShoeController::ShoeState state);
    // The first meter serving the state; throws std::out_of_range when the model has none.
    Painting::SprayingProgressProvider& GetSprayProgress(ShoeController::ShoeState state) const;

protected:
    // A model's bodies by the state that shows them; null where the model has none.
    struct Bodies
    {
        Engine::SceneObject* broken = nullptr;
        Engine::SceneObject* foam = nullptr;
        Engine::SceneObject* water = nullptr;
        Engine::SceneObject* paint = nullptr;
        Engine::SceneObject* clear = nullptr;
    };
    // Shows the state's body and hides the others; a state the model has no body for leaves
    // every body as it is.
    static void ShowBodyOf(ShoeController::ShoeState state, const Bodies& bodies);

private:
    void SetTrigger(int id);

    int fixPartTriggerId_ = 0;
    int brokePartTriggerId_ = 0;
    int fixSoleTriggerId_ = 0;
    int brokeSoleTriggerId_ = 0;
};

} // namespace Game::Units
