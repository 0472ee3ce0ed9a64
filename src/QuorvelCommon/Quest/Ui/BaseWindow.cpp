/*
 * Shows and hides a window by playing animator states on it. Show and HideAwaitable both go
 * through Play, which waits for the state to finish and, for hiding only, then deactivates the
 * root. Hide is the same as HideAwaitable with the task left to run by itself.
 */
#include "QuorvelCommon/Quest/Ui/BaseWindow.h"

#include "Engine/Core/SceneObject.h"
#include "QuorvelCommon/Common/Extensions/SceneObjectExtensions.h"

#include <stdexcept>

namespace QuorvelCommon::Quest::Ui
{

namespace
{
// Turns a missing animator into an error that names the window.
Engine::Animator& Require(const Engine::Ref<Engine::Animator>& animator, const Engine::Component& window)
{
    if (Engine::Animator* found = animator.Get())
        return *found;
    throw std::logic_error("Quest window \"" + window.GetSceneObject().Name() + "\" has no animator");
}
} // namespace

void BaseWindow::Show()
{
    // The root is activated before "Appear" is requested; a null root is skipped.
    if (Engine::Transform* root = Root.Get())
        QuorvelCommon::Common::Extensions::SetActive(*root, true);
    Play(&Require(Animator, *this), "Appear", Root, false).Forget();
}

void BaseWindow::Hide()
{
    HideAwaitable().Forget();
}

Engine::Async::Task<void> BaseWindow::HideAwaitable()
{
    // This is not a coroutine itself, so a missing animator throws at the call and not from the
    // returned task.
    return Play(&Require(Animator, *this), "Disappear", Root, true);
}

Engine::Async::Task<void> BaseWindow::Play(Engine::Ref<Engine::Animator> animator, std::string state,
                                           Engine::Ref<Engine::Transform> root, bool deactivateAfter)
{
    co_await QuorvelCommon::Common::Extensions::PlayAwaitable(*animator.Get(), state);
    Engine::Animator* still = animator.Get();
    // If "Appear" has replaced "Disappear" by now, the name test fails and the root stays active.
    if (Engine::Transform* alive = root.Get();
        alive && deactivateAfter && still && still->GetCurrentAnimatorStateInfo().IsName(state))
        QuorvelCommon::Common::Extensions::SetActive(*alive, false);
}

} // namespace QuorvelCommon::Quest::Ui
