/*
 * Forwards play, restart and pause to one path animation and passes its completion on as
 * OnPathComplete.
 */
#include "Cobbler/Game/Camera/PathController.h"

#include "Engine/Core/Transform.h"

namespace Game::Camera
{

void PathController::Start()
{
    startPosition_ = GetTransform().LocalPosition();
    if (!path)
        return;
    path->OnComplete.Add(this, &PathController::PathComplete);
    // Remembers the path that was joined, since `path` is public and may be another one by
    // OnDestroy.
    subscribed_ = path;
}

void PathController::OnDestroy()
{
    if (subscribed_)
        subscribed_->OnComplete.Remove(this, &PathController::PathComplete);
}

void PathController::ResetPath()
{
    // Moves the object back to where Start found it; no call goes to the animation itself.
    GetTransform().SetLocalPosition(startPosition_);
}

void PathController::PlayPath()
{
    if (path)
        path->Restart();
}

void PathController::PlayOnShot()
{
    if (path)
        path->Play();
}

void PathController::StopPath()
{
    if (path)
        path->Pause();
}

void PathController::PathComplete()
{
    OnPathComplete.Raise();
}

} // namespace Game::Camera
