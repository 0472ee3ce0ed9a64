#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Core/Math.h"

#include <string>

namespace Engine
{
class Animator;
class RectTransform;
class Transform;
namespace UI
{
class ScrollRect;
}
} // namespace Engine

namespace QuorvelCommon::Common::Extensions
{

// Plays the state clipName from its start and completes after the clip's length times the animator's
// speed (real time). Fails, through the task, with "Not found clip : <name> in animator : <object>"
// when the animator's controller has no clip of that name; the animator was told to play it anyway.
// The wait is capped at about 12 days (INT_MAX / 2 ms), so a huge length or speed cannot overflow it.
Engine::Async::Task<void> PlayAwaitable(Engine::Animator& animator, std::string clipName);

// Activates or deactivates the scene object that owns the transform.
void SetActive(Engine::Transform& transform, bool active);

// The content position at which `child` (a child of the scroll view's content) sits at the view's
// origin; the layout of every canvas is brought up to date first.
Engine::Vector2 FitIntoView(Engine::UI::ScrollRect& scrollView, Engine::RectTransform& child);

// Moves the transform under parent, then resets its local rotation, position and scale.
void SetParentWithResetPosition(Engine::Transform& transform, Engine::Transform* parent);

} // namespace QuorvelCommon::Common::Extensions
