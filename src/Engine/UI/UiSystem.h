#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Render/UiDrawList.h"
#include "Engine/UI/UiNode.h"

#include <vector>

namespace Engine::UI
{

class Canvas;
class EventSystem;
class Graphic;

struct RaycastResult
{
    Graphic* graphic = nullptr;
    Vector2 localPoint{0.0f}; // in the graphic's local units
};

// The UI's place in the frame. While any canvas or event system is live it hooks the input
// stage (lay out every canvas, then let the event system route the frame's touches, so the
// game's Tick can ask what a finger is over) and fills the draw list whenever the renderer
// collects it (laid out again first, so changes made during the frame show at once).
class UiSystem
{
public:
    static void Register(Canvas& canvas);
    static void Unregister(Canvas& canvas);
    static void Register(EventSystem& eventSystem);
    static void Unregister(EventSystem& eventSystem);
    // The event system enabled last, or null.
    static EventSystem* CurrentEventSystem();

    // Lays out every live root canvas and records what draws and what can be hit.
    static void Refresh();
    // The last refresh, back to front.
    static const std::vector<CanvasBatch>& Batches();
    // Every pointer target under the screen point, front first: raycast targets of live
    // graphics, inside their rectangle and their masks.
    static std::vector<RaycastResult> RaycastAll(Vector2 screenPoint);
    // Appends the last refresh's triangles in screen pixels, back to front.
    static void BuildDrawList(UiDrawList& list);
};

} // namespace Engine::UI
