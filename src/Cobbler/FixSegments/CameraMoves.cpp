/*
 * Moves the main camera and the shoe for the repair steps. No state is kept between calls: the
 * camera is looked up anew on each use. Ride and Detach are counterparts, and FlyAround ends by
 * calling PutOnPodium.
 */
#include "Cobbler/FixSegments/CameraMoves.h"

#include "Cobbler/Game/Camera/PathController.h"
#include "Cobbler/Game/Units/ShoeView.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Render/Camera.h"
#include "Engine/Tweening/Tweens.h"

#include <stdexcept>

namespace FixSegments
{

Engine::Transform& CameraMoves::MainCamera()
{
    Engine::Camera* camera = Engine::Camera::Main();
    if (!camera)
        throw std::runtime_error("The repair steps need a main camera");
    return camera->GetTransform();
}

void CameraMoves::Ride(Game::Camera::PathController& path)
{
    Engine::Transform& camera = MainCamera();
    // Keeping the world placement saves the rotation; zeroing the local position then moves the
    // camera to the path's object.
    camera.SetParent(&path.GetTransform(), true);
    camera.SetLocalPosition(Engine::Vector3(0.0f));
}

void CameraMoves::Detach()
{
    MainCamera().SetParent(nullptr, true);
}

void CameraMoves::LookAtShoe(const Game::Units::ShoeView& shoe)
{
    // A shoe without a look point leaves the camera as it is.
    if (shoe.CameraLookAt)
        MainCamera().LookAt(shoe.CameraLookAt->Position());
}

void CameraMoves::Restart(Game::Units::ShoeView& shoe)
{
    shoe.GetSceneObject().SetActive(false);
    shoe.GetSceneObject().SetActive(true);
}

void CameraMoves::PutOnPodium(Game::Units::ShoeView& shoe, Engine::Transform& podium)
{
    shoe.GetTransform().SetParent(&podium, true);
    shoe.GetTransform().SetLocalPosition(Engine::Vector3(0.0f));
}

void CameraMoves::FlyAround(Game::Units::ShoeView& shoe, Engine::Vector3 around, Engine::Transform& podium,
                            std::function<void()> arrived)
{
    using Engine::Tweening::Tweens;
    Tweens::Move(shoe.CameraLookAt, Engine::Vector3(0.0f), 0.5f).SetFixedStep();
    // The shoe or podium may go during the flight, so the completion handler holds Refs and tests
    // them before use.
    Tweens::Move(&MainCamera(), around, 0.5f)
        .SetFixedStep()
        .OnComplete()
        .Add(
            [view = Engine::Ref<Game::Units::ShoeView>(&shoe), stand = Engine::Ref<Engine::Transform>(&podium),
             arrived = std::move(arrived)]
            {
                // Runs even when the shoe or podium is gone, so the caller must guard what it
                // captures, for example with WhileAlive.
                if (arrived)
                    arrived();
                if (view && stand)
                    PutOnPodium(*view, *stand);
            });
}

} // namespace FixSegments
