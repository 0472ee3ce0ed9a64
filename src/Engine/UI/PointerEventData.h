#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/SceneObject.h"

#include <optional>

namespace Engine::UI
{

// One finger's gesture as the UI handlers see it. Positions are screen pixels (origin
// bottom-left, y up). A handler that acts on an event marks it used; the event then goes no
// further up the hierarchy.
class PointerEventData
{
public:
    int pointerId = 0;
    Vector2 position{0.0f};
    Vector2 delta{0.0f}; // movement this frame
    Vector2 pressPosition{0.0f};
    Ref<SceneObject> pointerCurrentRaycast; // the object under the finger now
    Ref<SceneObject> rawPointerPress;       // the object the finger went down on
    Ref<SceneObject> pointerPress;          // the object that took the press
    Ref<SceneObject> pointerClick;          // the object a release over it would click
    Ref<SceneObject> pointerDrag;           // the nearest object that handles drags
    // Where the pointer's ray hit a collider, when it is over a 3D object rather than the UI.
    std::optional<Vector3> worldPosition;
    bool dragging = false;
    bool eligibleForClick = false;

    void Use() { used_ = true; }
    bool IsUsed() const { return used_; }
    // Clears the used flag; the event system does it before sending each event.
    void Reset() { used_ = false; }

private:
    bool used_ = false;
};

} // namespace Engine::UI
