#include "Cobbler/UI/Screens/Base/BaseWindowView.h"

#include "Cobbler/UI/Screens/Base/PopAnimation.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"

namespace UI::Windows
{

void BaseWindowView::Show()
{
    Engine::SceneObject& object = GetSceneObject();
    // Re-enabling replays the show animation over the hide that was running.
    if (hiding_ && object.IsActiveSelf())
        object.SetActive(false);
    hiding_ = false;
    object.SetActive(true);
    GetTransform().SetAsLastSibling();
    shownFrame_ = Engine::Time::FrameCount();
}

void BaseWindowView::Hide()
{
    Engine::SceneObject& object = GetSceneObject();
    hiding_ = true;
    PopAnimation* card =
        object.IsActiveInHierarchy() ? object.GetComponentInChildren<PopAnimation>() : nullptr;
    if (!card || shownFrame_ == Engine::Time::FrameCount())
    {
        object.SetActive(false);
        return;
    }
    // A show during the shrink kills it (PopAnimation::OnEnable), so this never runs then; the
    // tween dies with the card, so it never runs into a destroyed view either.
    card->PlayHide().OnComplete().Add(
        [this]
        {
            if (hiding_)
                GetSceneObject().SetActive(false);
        });
}

} // namespace UI::Windows
