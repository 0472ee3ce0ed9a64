/*
 * Helpers for layout groups: choosing the children to place, writing their rectangles and reading
 * the alignment.
 */
#include "Engine/UI/LayoutGroup.h"

#include "Engine/Core/RectTransform.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/UI/LayoutUtility.h"

namespace Engine::UI
{

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const
{
    std::vector<RectTransform*> children;
    for (const auto& child : GetSceneObject().Children())
        if (RectTransform* rect = child->GetRectTransform(); rect && LayoutUtility::TakesPartInLayout(*rect))
            children.push_back(rect);
    return children;
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position, float size,
                                    Vector2 parentSize)
{
    // Positions count from the top but anchors from the bottom: parent height 100, position 10,
    // size 20 gives 70.
    const float fromMin = axis == 0 ? position : parentSize.y - position - size;
    // With both anchors at one point, sizeDelta is the size itself.
    child.anchorMin[axis] = 0.0f;
    child.anchorMax[axis] = 0.0f;
    child.sizeDelta[axis] = size;
    child.anchoredPosition[axis] = fromMin + child.pivot[axis] * size;
}

float LayoutGroup::AlignmentOnAxis(int axis) const
{
    // Relies on TextAnchor running in rows of three: index 5 gives 1 across and 0.5 down.
    const int index = static_cast<int>(childAlignment);
    if (axis == 0)
        return static_cast<float>(index % 3) * 0.5f;
    return static_cast<float>(index / 3) * 0.5f;
}

} // namespace Engine::UI
