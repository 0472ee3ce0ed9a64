/*
 * Places a colouring tool at the held touch, projected to a fixed depth before the main camera,
 * and keeps a haptic pulse running while the touch lasts. Construct has to supply the input
 * controller before OnEnable, which otherwise subscribes to nothing. Both touch handlers and
 * SetVisible go through SetSfxActive, whose flag turns repeated touch events into single starts
 * and stops of the pulse.
 */
#include "Cobbler/Game/Painting/SprayPaintController.h"

#include "Cobbler/Game/Input/GameInputController.h"
#include "Cobbler/Utility/VibrationControllerExtensions.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Screen.h"
#include "Engine/Core/Transform.h"
#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/MeshRenderer.h"
#include "QuorvelCommon/Vibration/VibrationController.h"

#include <algorithm>

namespace Game::Painting
{

void SprayPaintController::Construct(std::shared_ptr<Input::GameInputController> inputController,
                                     std::shared_ptr<Vibration::VibrationController> vibrationController)
{
    inputController_ = std::move(inputController);
    vibrationController_ = std::move(vibrationController);
}

// An index outside the renderer's material list leaves colorMaterial_ null, and SetColor then
// tints only the particles.
void SprayPaintController::Awake()
{
    if (auto* renderer = GetSceneObject().GetComponent<Engine::MeshRenderer>();
        renderer && colorMaterialId >= 0 &&
        colorMaterialId < static_cast<int>(renderer->SharedMaterials().size()))
        colorMaterial_ = &renderer->GetMaterial(colorMaterialId);
}

void SprayPaintController::OnEnable()
{
    if (!inputController_)
        return;
    inputController_->OnTouchHeld.Add(this, &SprayPaintController::OnTouchHeld);
    inputController_->OnTouchFinished.Add(this, &SprayPaintController::OnTouchFinished);
}

// Cancels the haptics directly rather than through SetSfxActive, so isSfxActive_ keeps its value
// here.
void SprayPaintController::OnDisable()
{
    if (inputController_)
    {
        inputController_->OnTouchHeld.Remove(this, &SprayPaintController::OnTouchHeld);
        inputController_->OnTouchFinished.Remove(this, &SprayPaintController::OnTouchFinished);
    }
    if (vibrationController_)
        Utility::VibrationControllerExtensions::CancelHaptics(*vibrationController_);
}

void SprayPaintController::SetVisible(bool isVisible)
{
    GetSceneObject().SetActive(isVisible);
    // Resets the flag after a hide in mid-spray; if it stayed true, the next held touch would
    // start no pulse.
    SetSfxActive(false);
}

void SprayPaintController::SetColor(Engine::Color color)
{
    paintingColor_ = color;
    if (colorMaterial_)
        colorMaterial_->color = color;
    if (particleSystem)
        particleSystem->main.startColor = Engine::MinMaxColor(color);
}

Engine::Vector2 SprayPaintController::LimitXYByBorders(Engine::Vector2 touchPos, Engine::Vector2 screen)
{
    // On a 1000 x 2000 screen a touch at (50, 500) gives (100, 200): x rises from 0.05 to 0.1, and
    // y falls to -0.05 before the floor lifts it to 0.1. Both screen sizes must be non-zero.
    return {screen.x * std::clamp(touchPos.x / screen.x, 0.1f, 0.9f),
            screen.y * std::max(touchPos.y / screen.y - 0.3f, 0.1f)};
}

void SprayPaintController::OnTouchHeld(Input::TouchData touch)
{
    const Engine::Camera* camera = Engine::Camera::Main();
    // Without a main camera the tool stays where it is and no pulse starts.
    if (!camera)
        return;
    const Engine::Vector2 screen(static_cast<float>(Engine::Screen::Width()),
                                 static_cast<float>(Engine::Screen::Height()));
    const Engine::Vector2 point = LimitXYByBorders(touch.position, screen);
    GetTransform().SetPosition(camera->ScreenToWorldPoint({point.x, point.y, CameraDistance}));
    // Players expect the can to buzz while it sprays, so a held touch starts the pulse.
    SetSfxActive(true);
}

void SprayPaintController::OnTouchFinished(Input::TouchData)
{
    SetSfxActive(false);
}

void SprayPaintController::SetSfxActive(bool isActive)
{
    // Held touches call this again and again; without this test each call would start another
    // pulse.
    if (isActive == isSfxActive_)
        return;
    isSfxActive_ = isActive;
    if (!vibrationController_)
        return;
    if (isActive)
        Utility::VibrationControllerExtensions::PlayContinuousHaptics(*vibrationController_,
                                                                      Vibration::HapticKind::LightImpact)
            .Forget();
    else
        Utility::VibrationControllerExtensions::CancelHaptics(*vibrationController_);
}

} // namespace Game::Painting
