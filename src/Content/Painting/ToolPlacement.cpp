#include "Content/Painting/ToolPlacement.h"

#include "Cobbler/Game/Painting/SprayPaintController.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Screen.h"
#include "Engine/Core/Transform.h"
#include "Engine/Render/Camera.h"

#include <algorithm>

namespace Content
{
namespace
{
using Game::Painting::SprayPaintController;

// How far below a finger at the top of the screen the controller puts its tool.
float Drop(Engine::Vector2 screen)
{
    return screen.y - SprayPaintController::LimitXYByBorders({0.5f * screen.x, screen.y}, screen).y;
}
} // namespace

float ToolPlacement::LiftPixels(Engine::Vector2 screen)
{
    const Engine::Vector2 reference(screen.x, std::min(screen.y, screen.x / ReferenceAspect));
    return Drop(screen) - Drop(reference);
}

void ToolPlacement::LateUpdate()
{
    const Engine::Camera* camera = Engine::Camera::Main();
    const Engine::Transform* holder = GetTransform().GetParent();
    if (!camera || !holder)
        return;
    const Engine::Vector2 screen(static_cast<float>(Engine::Screen::Width()),
                                 static_cast<float>(Engine::Screen::Height()));
    const Engine::Vector3 at = camera->WorldToScreenPoint(holder->Position());
    const float x = std::clamp(at.x, Side * screen.x, (1.0f - Side) * screen.x);
    const float y = std::max(at.y + LiftPixels(screen), Floor * screen.y);
    GetTransform().SetPosition(camera->ScreenToWorldPoint({x, y, at.z}));
}

} // namespace Content
