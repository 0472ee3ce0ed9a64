/*
 * Starts the needle's animation by trigger and passes its end event on to listeners. The
 * constructor binds the event name.
 */
#include "Cobbler/Game/Units/NeedleView.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Core/SceneObject.h"

namespace Game::Units
{

NeedleView::NeedleView()
{
    OnAnimationEvent("NeedleFixPartComplete", [this] { NeedleFixPartComplete(); });
}

void NeedleView::Awake()
{
    // Hashed once here; NeedleFixParts before Awake would send the initial id 0.
    needleFixPartTriggerId_ = Engine::Animator::StringToHash(NeedleFixTrigger);
}

void NeedleView::ShowNeedle(bool show)
{
    if (needle)
        needle->SetActive(show);
}

void NeedleView::NeedleFixParts()
{
    if (animator)
        animator->SetTrigger(needleFixPartTriggerId_);
}

void NeedleView::NeedleFixPartComplete()
{
    NeedleFixPartCompleteAction.Raise();
}

} // namespace Game::Units
