#include "Content/Painting/SprayNozzle.h"

#include "Cobbler/Game/Input/GameInputController.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Paint/SphereBrush.h"
#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Render/Camera.h"

namespace Content
{

void SprayNozzle::Construct(std::shared_ptr<Game::Input::GameInputController> input)
{
    input_ = std::move(input);
}

void SprayNozzle::OnEnable()
{
    spraying_ = true;
    SetSpraying(false);
    if (!input_)
        return;
    input_->OnTouchHeld.Add(this, &SprayNozzle::Held);
    input_->OnTouchFinished.Add(this, &SprayNozzle::Finished);
}

void SprayNozzle::OnDisable()
{
    if (!input_)
        return;
    input_->OnTouchHeld.Remove(this, &SprayNozzle::Held);
    input_->OnTouchFinished.Remove(this, &SprayNozzle::Finished);
}

void SprayNozzle::Held(Game::Input::TouchData touch)
{
    const Engine::Camera* camera = Engine::Camera::Main();
    if (!camera || !brush)
        return;
    const auto hit = Engine::Physics::Raycast(camera->ScreenPointToRay(touch.position), 100.0f, bodyMask);
    SetSpraying(hit.has_value());
    if (!hit)
        return;
    // Where the ray jumps (over an edge of the shoe), the brush must not sweep a line through
    // the shoe from the last point: it starts again here.
    if (glm::distance(brush->GetTransform().Position(), hit->point) > MaxJoin * brush->radius)
    {
        brush->GetSceneObject().SetActive(false);
        brush->GetSceneObject().SetActive(true);
    }
    brush->GetTransform().SetPosition(hit->point);
    if (cloud)
        cloud->GetTransform().LookAt(hit->point);
}

void SprayNozzle::Finished(Game::Input::TouchData)
{
    SetSpraying(false);
}

void SprayNozzle::SetSpraying(bool spraying)
{
    if (spraying == spraying_)
        return;
    spraying_ = spraying;
    if (brush)
        brush->GetSceneObject().SetActive(spraying);
    if (cloud && spraying)
        cloud->Play();
    else if (cloud)
        cloud->Stop();
}

} // namespace Content
