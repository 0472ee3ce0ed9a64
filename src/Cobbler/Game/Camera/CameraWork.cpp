/*
 * Polls the keyboard each frame to drive a path, then places and turns the camera; a target that
 * is not set is skipped.
 */
#include "Cobbler/Game/Camera/CameraWork.h"

#include "Engine/Core/Input.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Tweening/PathAnimation.h"

namespace Game::Camera
{

void CameraWork::Update()
{
    // GetKey is true for as long as R is held, so Play is repeated each frame, while K acts once
    // per press.
    if (Engine::Input::GetKey(Engine::KeyCode::R) && doPath)
    {
        doPath->Play();
        Engine::Log::Info("Try to move..");
    }
    if (Engine::Input::GetKeyDown(Engine::KeyCode::K) && doPath)
        doPath->Pause();
    // Position goes first, because the look direction is worked out from it.
    if (CameraSetupMode && setupTarget)
        GetTransform().SetPosition(setupTarget->Position());
    if (LookAt)
        TweenIsOn();
}

void CameraWork::TurnOnGlue()
{
    if (balenciago)
        balenciago->GetSceneObject().SetActive(true);
}

void CameraWork::TweenIsOn()
{
    if (lookAtTransform)
        GetTransform().LookAt(lookAtTransform->Position());
}

} // namespace Game::Camera
