/*
 * Turns each frame's touches into pointer down, up, click and drag calls on scene objects. Process
 * hands each touch to ProcessTouch, which records the UI element under the finger in over_, picks
 * a target and keeps the finger's state in pointers_ from press to lift. The press fixes who gets
 * the click and the drag; later frames update the position and the current target. Release ends
 * the press for lifted, cancelled and vanished fingers alike.
 */
#include "Engine/UI/EventSystem.h"

#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Render/Camera.h"
#include "Engine/UI/ExecuteEvents.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/PointerHandlers.h"
#include "Engine/UI/UiSystem.h"

#include <algorithm>
#include <vector>

namespace Engine::UI
{
namespace
{
SceneObject* TopmostAt(Vector2 position)
{
    const auto hits = UiSystem::RaycastAll(position);
    return hits.empty() ? nullptr : &hits.front().graphic->GetSceneObject();
}

bool IsSelfOrChildOf(const SceneObject* object, const SceneObject* ancestor)
{
    for (; object; object = object->Parent())
        if (object == ancestor)
            return true;
    return false;
}

// All the H are tested on one object before its parent is tried, so the nearest object wins even
// if it handles only one of the drag events.
template <class... H> SceneObject* DragHandlerOf(SceneObject* start)
{
    for (SceneObject* o = start; o; o = o->Parent())
        if ((LiveComponent<H>(*o) || ...))
            return o;
    return nullptr;
}

// Drags go up from the pressed element; once that is gone (a list rebuilt under the finger),
// straight to the drag handler found at the press, so the drag still ends where it began.
SceneObject* DragRoute(const PointerEventData& pointer)
{
    SceneObject* raw = pointer.rawPointerPress.Get();
    return raw ? raw : pointer.pointerDrag.Get();
}
} // namespace

EventSystem* EventSystem::Current()
{
    return UiSystem::CurrentEventSystem();
}

void EventSystem::OnEnable()
{
    UiSystem::Register(*this);
}

// Presses in progress are dropped without up, click or end-drag events.
void EventSystem::OnDisable()
{
    pointers_.clear();
    over_.clear();
    UiSystem::Unregister(*this);
}

bool EventSystem::IsPointerOverGameObject(int fingerId) const
{
    return ObjectUnderPointer(fingerId) != nullptr;
}

// -1 is looked up live; other ids give the element stored by the last Process, which for a lifted
// finger lasts until the next one.
SceneObject* EventSystem::ObjectUnderPointer(int fingerId) const
{
    if (fingerId == -1)
        return TopmostAt(Input::MousePosition());
    const auto it = over_.find(fingerId);
    return it == over_.end() ? nullptr : it->second.Get();
}

void EventSystem::Process()
{
    over_.clear();
    std::vector<int> present;
    // Copy: a handler may queue input, but the snapshot of this frame stays as it is.
    const std::vector<Touch> touches = Input::Touches();
    for (const Touch& touch : touches)
    {
        present.push_back(touch.fingerId);
        ProcessTouch(touch);
    }
    // A finger that vanished without lifting (input reset) releases without a click.
    for (auto it = pointers_.begin(); it != pointers_.end();)
    {
        if (std::find(present.begin(), present.end(), it->first) == present.end())
        {
            Release(it->second, true);
            it = pointers_.erase(it);
        }
        else
            ++it;
    }
}

SceneObject* EventSystem::Target(Vector2 position, PointerEventData& pointer, SceneObject* uiHit) const
{
    // Cleared on each call, so a position is present only when this call's ray hit a collider, not
    // left from an earlier frame.
    pointer.worldPosition.reset();
    if (uiHit)
        return uiHit;
    const Camera* camera = Camera::Main();
    if (!camera)
        return nullptr;
    const auto hit = Physics::Raycast(camera->ScreenPointToRay(position), Physics::Infinity, worldEventMask);
    if (!hit)
        return nullptr;
    pointer.worldPosition = hit->point;
    return &hit->collider->GetSceneObject();
}

void EventSystem::ProcessTouch(const Touch& touch)
{
    SceneObject* uiHit = TopmostAt(touch.position);
    // Stored even for a finger whose press is ignored below.
    over_[touch.fingerId] = uiHit;

    if (touch.phase == TouchPhase::Began || !pointers_.contains(touch.fingerId))
    {
        if (touch.phase != TouchPhase::Began)
            return; // a finger that went down before this event system existed
        PointerEventData& pointer = pointers_[touch.fingerId];
        // Starts from a blank state in case this finger id is still tracked from an earlier press.
        pointer = {};
        SceneObject* hit = Target(touch.position, pointer, uiHit);
        pointer.pointerId = touch.fingerId;
        pointer.position = pointer.pressPosition = touch.position;
        pointer.pointerCurrentRaycast = hit;
        pointer.rawPointerPress = hit;
        pointer.eligibleForClick = hit != nullptr;
        SceneObject* press = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
            hit, pointer, &IPointerDownHandler::OnPointerDown);
        pointer.pointerClick = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
        // When nothing handles the press, the object that would take the click stands in as the
        // pressed one.
        pointer.pointerPress = press ? press : pointer.pointerClick.Get();
        pointer.pointerDrag = DragHandlerOf<IBeginDragHandler, IDragHandler, IEndDragHandler>(hit);
        return;
    }

    PointerEventData& pointer = pointers_[touch.fingerId];
    SceneObject* hit = Target(touch.position, pointer, uiHit);
    pointer.delta = touch.position - pointer.position;
    pointer.position = touch.position;
    pointer.pointerCurrentRaycast = hit;

    // The distance is measured from the press point, not per frame: with a threshold of 10, two
    // moves of 6 pixels in a line start the drag on the second. OnDrag then follows in the same
    // frame with that move's delta of 6.
    if (!pointer.dragging && pointer.pointerDrag &&
        glm::length(touch.position - pointer.pressPosition) >= pixelDragThreshold)
    {
        pointer.dragging = true;
        ExecuteEvents::ExecuteHierarchy<IBeginDragHandler>(DragRoute(pointer), pointer,
                                                           &IBeginDragHandler::OnBeginDrag);
        // A drag ends the press unless the pressed object is the one that drags.
        pointer.eligibleForClick = false;
        if (pointer.pointerPress && !(pointer.pointerPress == pointer.pointerDrag))
        {
            ExecuteEvents::ExecuteHierarchy<IPointerUpHandler>(pointer.pointerPress.Get(), pointer,
                                                               &IPointerUpHandler::OnPointerUp);
            // Cleared so that Release does not send a second pointer up.
            pointer.pointerPress = nullptr;
        }
    }
    if (pointer.dragging && pointer.delta != Vector2(0.0f))
        ExecuteEvents::ExecuteHierarchy<IDragHandler>(DragRoute(pointer), pointer, &IDragHandler::OnDrag);

    // Handled last, so movement in the lifting frame can still start or continue a drag, which
    // rules out the click.
    if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled)
    {
        Release(pointer, touch.phase == TouchPhase::Canceled);
        pointers_.erase(touch.fingerId);
    }
}

void EventSystem::Release(PointerEventData& pointer, bool canceled)
{
    if (SceneObject* press = pointer.pointerPress.Get())
        ExecuteEvents::ExecuteHierarchy<IPointerUpHandler>(press, pointer, &IPointerUpHandler::OnPointerUp);
    // The finger must lift over the click object or something below it: a press on a button's
    // label that lifts on the button itself still clicks.
    SceneObject* click = pointer.pointerClick.Get();
    if (!canceled && pointer.eligibleForClick && click &&
        IsSelfOrChildOf(pointer.pointerCurrentRaycast.Get(), click))
        ExecuteEvents::ExecuteHierarchy<IPointerClickHandler>(click, pointer,
                                                              &IPointerClickHandler::OnPointerClick);
    if (pointer.dragging)
        ExecuteEvents::ExecuteHierarchy<IEndDragHandler>(DragRoute(pointer), pointer,
                                                         &IEndDragHandler::OnEndDrag);
    // Reset only after the handlers ran, so during the up, click and end-drag calls the flag still
    // tells whether this was a drag.
    pointer.dragging = false;
    pointer.eligibleForClick = false;
}

} // namespace Engine::UI
