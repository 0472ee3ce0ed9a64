#pragma once

#include "Cobbler/Game/Input/GameInputController.h"
#include "Cobbler/Game/Input/TouchData.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Di/CallConstruct.h"
#include "QuorvelCommon/Vibration/VibrationController.h"

#include <memory>

namespace Engine
{
class Material;
class ParticleSystem;
} // namespace Engine
namespace Engine::Paint
{
class SphereBrush;
}

namespace Game::Painting
{

// A colouring tool (spray can, foam nozzle, water nozzle) that follows the finger, 5 world units
// in front of the camera and 30 % of the screen height below the finger; its authored brush does
// the painting. It listens to touches exactly while it is shown.
class SprayPaintController : public Engine::Di::Injected<SprayPaintController, Engine::Component>
{
public:
    static constexpr float CameraDistance = 5.0f;

    Engine::Vector4 positionBounds{0.0f};
    Engine::Vector2 rotationBounds{0.0f};
    int colorMaterialId = 0;
    Engine::ParticleSystem* particleSystem = nullptr;
    Engine::Paint::SphereBrush* paintSphere = nullptr;

    // Shared: the scene's container may go before the can's object does.
    void Construct(std::shared_ptr<Input::GameInputController> inputController,
                   std::shared_ptr<Vibration::VibrationController> vibrationController);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void SetVisible(bool isVisible);
    void SetColor(Engine::Color color);
    Engine::Color PaintingColor() const { return paintingColor_; }
    bool IsSfxActive() const { return isSfxActive_; }

    // The screen point the tool is placed at for a touch: x kept within 10-90 % of the width,
    // y 30 % of the height lower but never below 10 %.
    static Engine::Vector2 LimitXYByBorders(Engine::Vector2 touchPos, Engine::Vector2 screen);

private:
    void OnTouchHeld(Input::TouchData touch);
    void OnTouchFinished(Input::TouchData touch);
    void SetSfxActive(bool isActive);

    std::shared_ptr<Input::GameInputController> inputController_;
    std::shared_ptr<Vibration::VibrationController> vibrationController_;
    Engine::Material* colorMaterial_ = nullptr;
    bool isSfxActive_ = false;
    Engine::Color paintingColor_ = Engine::Color::White();
};

} // namespace Game::Painting
