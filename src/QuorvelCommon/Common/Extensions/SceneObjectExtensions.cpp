/*
 * Helpers for scene objects: playing an animation clip as an awaitable task, switching objects on
 * and off, moving them to a new parent and working out a scroll position. They keep no state of
 * their own and act directly on the objects passed in.
 */
#include "QuorvelCommon/Common/Extensions/SceneObjectExtensions.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Async/Delay.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/ScrollRect.h"

#include <stdexcept>

namespace QuorvelCommon::Common::Extensions
{

Engine::Async::Task<void> PlayAwaitable(Engine::Animator& animator, std::string clipName)
{
    animator.Play(clipName);
    std::shared_ptr<Engine::AnimationClip> clip;
    if (const auto& controller = animator.GetController())
        for (const auto& candidate : controller->AnimationClips())
            if (candidate->Name() == clipName)
            {
                clip = candidate;
                break;
            }
    if (clip == nullptr)
        throw std::runtime_error("Not found clip : " + clipName +
                                 " in animator : " + animator.GetSceneObject().Name());
    // The length is multiplied by the speed, as callers' timings expect.
    co_await Engine::Async::Delay(clip->Length() * animator.Speed());
}

void SetActive(Engine::Transform& transform, bool active)
{
    transform.GetSceneObject().SetActive(active);
}

void SetParentWithResetPosition(Engine::Transform& transform, Engine::Transform* parent)
{
    // The parent is changed first, so that the resets below have the last word on the local
    // values.
    transform.SetParent(parent);
    transform.SetLocalRotation(Engine::Quaternion(1, 0, 0, 0));
    transform.SetLocalPosition(Engine::Vector3(0));
    transform.SetLocalScale(Engine::Vector3(1));
}

Engine::Vector2 FitIntoView(Engine::UI::ScrollRect& scrollView, Engine::RectTransform& child)
{
    // Positions read before the layout is up to date could be stale, so this must come first.
    Engine::UI::Canvas::ForceUpdateCanvases();
    const Engine::Vector3 viewport = scrollView.Viewport()->LocalPosition();
    const Engine::Vector3 item = child.LocalPosition();
    // With the viewport at (10, 20) and the item at (30, -400) the result is (-40, 380).
    // Subtracting from zero gives plain 0 instead of -0 when a sum is zero.
    return {0.0f - (viewport.x + item.x), 0.0f - (viewport.y + item.y)};
}

} // namespace QuorvelCommon::Common::Extensions
