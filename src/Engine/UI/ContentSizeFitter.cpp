/*
 * Sets the size delta of its own rectangle, axis by axis, from the minimum or preferred size
 * LayoutUtility reports for it.
 */
#include "Engine/UI/ContentSizeFitter.h"

#include "Engine/Core/RectTransform.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/UI/LayoutUtility.h"
#include "Engine/UI/RectTransformUtility.h"

namespace Engine::UI
{

void ContentSizeFitter::SetLayoutSelf()
{
    RectTransform* rect = GetSceneObject().GetRectTransform();
    if (!rect)
        return;
    const SceneObject* parent = GetSceneObject().Parent();
    const RectTransform* parentRect = parent ? parent->GetRectTransform() : nullptr;
    // Without a parent rectangle the span is zero, so the size delta becomes the whole size.
    const Rect parentLocal = parentRect ? RectTransformUtility::LocalRect(*parentRect) : Rect{};
    const Vector2 parentSize{parentLocal.width, parentLocal.height};
    for (int axis = 0; axis < 2; ++axis)
    {
        const FitMode fit = axis == 0 ? horizontalFit : verticalFit;
        if (fit == FitMode::Unconstrained)
            continue;
        // With anchors at 0.25 and 0.75 in a parent 400 wide, a wanted size of 300 gives a size
        // delta of 300 - 0.5 * 400 = 100.
        const float size = fit == FitMode::MinSize ? LayoutUtility::GetMinSize(*rect, axis)
                                                   : LayoutUtility::GetPreferredSize(*rect, axis);
        // The size delta is the size beyond the anchors' span.
        rect->sizeDelta[axis] = size - (rect->anchorMax[axis] - rect->anchorMin[axis]) * parentSize[axis];
    }
}

} // namespace Engine::UI
