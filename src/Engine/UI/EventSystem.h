#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Input.h"
#include "Engine/Core/LayerMask.h"
#include "Engine/UI/PointerEventData.h"

#include <map>

namespace Engine::UI
{

// Routes the frame's touches to the UI: finds the element each finger is over (the topmost
// raycast target: higher canvas sorting order first, then later siblings; inactive, disabled,
// masked-out and non-target graphics excluded) and sends pointer down, up, click and drag
// events. A finger over no UI element is routed the same way to the nearest collider the main
// camera's ray hits on `worldEventMask`, so components on 3D objects take touches through the
// same handler interfaces. Runs at the frame's input stage, right after the layout pass, so the game's Tick
// can ask IsPointerOverGameObject. The event system enabled last is the current one.
class EventSystem : public Component
{
public:
    // Movement in screen pixels before a press becomes a drag.
    float pixelDragThreshold = 10.0f;
    // The layers of colliders that take pointer events.
    LayerMask worldEventMask = LayerMask::Everything();

    static EventSystem* Current();

    // Whether the finger is over a UI raycast target (as of this frame's routing; colliders do
    // not count); -1 asks about the mouse pointer at its current position.
    bool IsPointerOverGameObject(int fingerId = -1) const;
    // The object the finger is over, or null.
    SceneObject* ObjectUnderPointer(int fingerId) const;

    // Called by the UI's frame hook.
    void Process();

    void OnEnable() override;
    void OnDisable() override;

private:
    void ProcessTouch(const Touch& touch);
    // The UI element under the position, else the collider the main camera's ray hits.
    SceneObject* Target(Vector2 position, PointerEventData& pointer, SceneObject* uiHit) const;
    void Release(PointerEventData& pointer, bool canceled);

    std::map<int, PointerEventData> pointers_;
    std::map<int, Ref<SceneObject>> over_;
};

} // namespace Engine::UI
