#pragma once

#include "Cobbler/Game/Input/GameInputController.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/LayerMask.h"
#include "Engine/Di/CallConstruct.h"

#include <memory>

namespace Engine
{
class ParticleSystem;
}
namespace Engine::Paint
{
class SphereBrush;
}

namespace Content
{

// Aims a colouring tool's brush: while a finger is held, the brush sits where the finger's ray
// meets the body the tool paints, and the tool's particle cloud flies there. The brush is off
// whenever no finger is down or the finger misses the body.
class SprayNozzle : public Engine::Di::Injected<SprayNozzle, Engine::Component>
{
public:
    // Longest step, in brush radii, that the brush joins into one swept stroke.
    static constexpr float MaxJoin = 1.5f;

    Engine::Paint::SphereBrush* brush = nullptr;
    Engine::ParticleSystem* cloud = nullptr;
    Engine::LayerMask bodyMask;

    // Shared: the scene's container may go before the tool's object does.
    void Construct(std::shared_ptr<Game::Input::GameInputController> input);

    void OnEnable() override;
    void OnDisable() override;

private:
    void Held(Game::Input::TouchData touch);
    void Finished(Game::Input::TouchData touch);
    void SetSpraying(bool spraying);

    std::shared_ptr<Game::Input::GameInputController> input_;
    bool spraying_ = false;
};

} // namespace Content
