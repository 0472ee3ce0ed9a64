#include "Cobbler/UI/Screens/Base/PopAnimation.h"

#include "Engine/Core/Transform.h"
#include "Engine/Tweening/Tweens.h"

namespace UI::Windows
{

void PopAnimation::OnEnable()
{
    // Takes over from a shrink still running, so a window shown again mid-hide pops in afresh.
    Engine::Tweening::Tweens::Kill(&GetTransform());
    GetTransform().SetLocalScale(Engine::Vector3(FromScale));
    Engine::Tweening::Tweens::Scale(&GetTransform(), 1.0f, ShowSeconds)
        .SetEase(Engine::Tweening::Ease::OutBack);
}

Engine::Tweening::Tween PopAnimation::PlayHide()
{
    Engine::Tweening::Tweens::Kill(&GetTransform());
    return Engine::Tweening::Tweens::Scale(&GetTransform(), 0.0f, HideSeconds)
        .SetEase(Engine::Tweening::Ease::InBack);
}

} // namespace UI::Windows
