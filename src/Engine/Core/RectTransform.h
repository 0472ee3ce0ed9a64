#pragma once

#include "Engine/Core/Transform.h"

namespace Engine
{

// A UI rectangle: anchors within the parent's rectangle, a pivot, the pivot's offset from
// its anchor point and the size beyond the anchors' span (all in canvas units).
class RectTransform : public Transform
{
public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition{0.0f, 0.0f};
    Vector2 sizeDelta{100.0f, 100.0f};

    // The rectangle inside a parent rectangle of the given extent.
    Rect RectIn(const Rect& parentRect) const;

    // Anchors to stretch over the whole parent with no margin.
    void StretchToParent();
    void SetSize(Vector2 size) { sizeDelta = size; }
};

} // namespace Engine
