#pragma once

#include "Engine/Animation/Animator.h"
#include "Engine/Async/Task.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Transform.h"

#include <string>

namespace QuorvelCommon::Quest::Ui
{

// A quest window: a root shown and hidden with its animator's "Appear" and "Disappear" states. The
// quest windows stand outside the game's window stack.
class BaseWindow : public Engine::Component
{
public:
    Engine::Ref<Engine::Animator> Animator;
    Engine::Ref<Engine::Transform> Root;

    // Activates the root and plays "Appear"; the caller does not wait.
    virtual void Show();
    // Plays "Disappear", then deactivates the root; the caller does not wait.
    virtual void Hide();
    virtual Engine::Async::Task<void> HideAwaitable();

private:
    // Hold only handles across the wait, so a window destroyed meanwhile is not touched.
    // A root is deactivated only while the animator still stands in the state played: a window shown
    // again during its disappearance stays up.
    static Engine::Async::Task<void> Play(Engine::Ref<Engine::Animator> animator, std::string state,
                                          Engine::Ref<Engine::Transform> root, bool deactivateAfter);
};

} // namespace QuorvelCommon::Quest::Ui
