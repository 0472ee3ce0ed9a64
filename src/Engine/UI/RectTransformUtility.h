#pragma once

#include "Engine/Core/Math.h"

namespace Engine
{
class RectTransform;
}

namespace Engine::UI
{

// Where a UI rectangle is. "Local" is the rectangle's own space: canvas units with the origin
// at its pivot. Sizes follow the anchors up to the root canvas; positions are those the last
// layout pass wrote (Canvas::ForceUpdateCanvases brings them up to date).
class RectTransformUtility
{
public:
    // The rectangle in its own space.
    static Rect LocalRect(const RectTransform& rect);
    // Local space to screen pixels (origin bottom-left), through every parent up to the canvas.
    static Matrix4x4 LocalToScreen(const RectTransform& rect);
    // The screen-pixel bounds of the rectangle.
    static Rect ScreenRect(const RectTransform& rect);
    // False when the rectangle is degenerate (a zero scale), so no point maps back.
    static bool ScreenPointToLocalPoint(const RectTransform& rect, Vector2 screenPoint, Vector2& localPoint);
    static bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint);
    // The bounds of a rectangle in another rectangle's local space.
    static Rect RectInSpaceOf(const RectTransform& rect, const RectTransform& space);

    static Vector2 TransformPoint(const Matrix4x4& m, Vector2 p);
    // The axis-aligned screen bounds of a local rectangle under a matrix.
    static Rect Bounds(const Matrix4x4& m, const Rect& local);
    static Rect Intersect(const Rect& a, const Rect& b);
};

} // namespace Engine::UI
