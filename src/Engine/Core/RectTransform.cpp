/*
 * Lays a rectangle out from its anchors, pivot, offset and size; where the anchors are apart, its
 * size follows the parent's.
 */
#include "Engine/Core/RectTransform.h"

namespace Engine
{

Rect RectTransform::RectIn(const Rect& parentRect) const
{
    const Vector2 parentMin = parentRect.Min();
    const Vector2 parentSize{parentRect.width, parentRect.height};
    const Vector2 anchorLow = parentMin + anchorMin * parentSize;
    const Vector2 anchorSpan = (anchorMax - anchorMin) * parentSize;
    const Vector2 size = anchorSpan + sizeDelta;
    const Vector2 reference = anchorLow + anchorSpan * pivot;
    // With a parent 200 wide starting at 0 and the default fields, reference.x is 100, size.x 100
    // and min.x 50.
    const Vector2 min = reference + anchoredPosition - pivot * size;
    return {min.x, min.y, size.x, size.y};
}

void RectTransform::StretchToParent()
{
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    anchoredPosition = {0, 0};
    sizeDelta = {0, 0};
}

} // namespace Engine
