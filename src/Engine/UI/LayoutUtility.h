#pragma once

namespace Engine
{
class RectTransform;
}

namespace Engine::UI
{

// The sizes layout groups read from a child (axis 0 width, 1 height). A LayoutElement's own
// value wins; else the largest opinion of the object's other layout elements (text, nested
// groups); else the minimum is 0, the preferred size the rectangle's current size and the
// flexible size 0.
class LayoutUtility
{
public:
    static float GetMinSize(const RectTransform& rect, int axis);
    static float GetPreferredSize(const RectTransform& rect, int axis);
    static float GetFlexibleSize(const RectTransform& rect, int axis);
    // Whether a layout group places this object.
    static bool TakesPartInLayout(const RectTransform& rect);
};

} // namespace Engine::UI
