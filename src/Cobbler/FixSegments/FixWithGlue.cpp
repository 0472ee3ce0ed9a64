/*
 * Advances the glue path and the camera path while a touch is held, and ends once the glue path
 * reports completion. The touch handlers start and stop both paths together, so the two pause and
 * resume as a pair. Update aims the gun and the camera again, then acts on the flag that
 * OnPathComplete raised.
 */
#include "Cobbler/FixSegments/FixWithGlue.h"

#include "Cobbler/Core/Signals/ShowTipSignal.h"
#include "Cobbler/FixSegments/CameraMoves.h"
#include "Cobbler/FixStates/FixState.h"
#include "Cobbler/Game/Camera/PathController.h"
#include "Cobbler/Game/Input/GameInputController.h"
#include "Cobbler/Game/Level/GlueStateData.h"
#include "Cobbler/Game/Units/ShoeView.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Di/SignalBus.h"

namespace FixSegments
{

FixWithGlue::FixWithGlue(FixStates::FixState& fixState, Game::Units::ShoeView& shoeView,
                         Game::Level::GlueStateData& data, Game::Input::GameInputController& gameInputController,
                         Engine::Di::SignalBus& signalBus)
    : FixSegment(fixState), shoeView_(shoeView), data_(data), gameInputController_(gameInputController),
      signalBus_(signalBus), gluePath_(data.gluePath)
{
}

FixWithGlue::~FixWithGlue()
{
    Unsubscribe();
    // Neither Unsubscribe nor End takes the path handler off, so it is removed here. Each Init
    // adds it once more, hence the loop until Remove finds nothing; the Ref is tested in case the
    // path is already gone.
    if (gluePath_)
        while (gluePath_->OnPathComplete.Remove(this, &FixWithGlue::OnPathComplete))
        {
        }
}

void FixWithGlue::Init()
{
    gameInputController_.OnTouchHeld.Add(this, &FixWithGlue::ProgressWithGlue);
    gameInputController_.OnTouchFinished.Add(this, &FixWithGlue::StopProgressWithGlue);
    data_.gluePath->OnPathComplete.Add(this, &FixWithGlue::OnPathComplete);
    change = false;
    data_.GlueGun->GetSceneObject().SetActive(true);
    CameraMoves::Ride(*data_.focusOnGluePath);
    data_.GlueGun->LookAt(data_.GlueLookPoint->Position());
    signalBus_.Fire(Core::Signals::ShowTipSignal{true, "Tap and hold"});
}

void FixWithGlue::Update()
{
    // The gun changes position as it travels, so one aim in Init is not enough to keep it on the
    // look point.
    data_.GlueGun->LookAt(data_.GlueLookPoint->Position());
    CameraMoves::LookAtShoe(shoeView_);
    if (change)
        End();
}

void FixWithGlue::End()
{
    Unsubscribe();
    currentState.ChangeState();
}

void FixWithGlue::ProgressWithGlue(Game::Input::TouchData)
{
    data_.focusOnGluePath->PlayOnShot();
    data_.gluePath->PlayOnShot();
}

void FixWithGlue::StopProgressWithGlue(Game::Input::TouchData)
{
    data_.focusOnGluePath->StopPath();
    data_.gluePath->StopPath();
}

void FixWithGlue::OnPathComplete()
{
    change = true;
}

void FixWithGlue::Unsubscribe()
{
    gameInputController_.OnTouchHeld.Remove(this, &FixWithGlue::ProgressWithGlue);
    gameInputController_.OnTouchFinished.Remove(this, &FixWithGlue::StopProgressWithGlue);
}

} // namespace FixSegments
