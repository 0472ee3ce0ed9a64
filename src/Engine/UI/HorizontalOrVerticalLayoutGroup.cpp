/*
 * Lines children up along a main axis and aligns or stretches them on the other. Size requests add
 * up the children on the main axis and take the largest on the cross axis. Layout handles the axes
 * separately: the main axis shares out surplus or shortage among the children, the cross axis fits
 * them one by one. Both work from the same child size rule, which depends on whether the group
 * controls that axis.
 */
#include "Engine/UI/HorizontalOrVerticalLayoutGroup.h"

#include "Engine/Core/RectTransform.h"
#include "Engine/UI/LayoutUtility.h"
#include "Engine/UI/RectTransformUtility.h"

#include <algorithm>

namespace Engine::UI
{

float HorizontalOrVerticalLayoutGroup::Padding(int axis) const
{
    return axis == 0 ? padding.left + padding.right : padding.top + padding.bottom;
}

float HorizontalOrVerticalLayoutGroup::ChildSize(const RectTransform& child, int axis, bool minimum) const
{
    // On an axis the group leaves alone, the current size serves as both minimum and preferred, so
    // such a child has nothing to give up when space is short.
    if (!Controls(axis))
    {
        const Rect current = RectTransformUtility::LocalRect(child);
        return axis == 0 ? current.width : current.height;
    }
    return minimum ? LayoutUtility::GetMinSize(child, axis) : LayoutUtility::GetPreferredSize(child, axis);
}

float HorizontalOrVerticalLayoutGroup::Total(int axis, bool minimum) const
{
    const auto children = LayoutChildren();
    float total = 0.0f;
    for (const RectTransform* child : children)
    {
        const float size = ChildSize(*child, axis, minimum);
        total = axis == mainAxis_ ? total + size : std::max(total, size);
    }
    if (axis == mainAxis_ && children.size() > 1)
        total += spacing * static_cast<float>(children.size() - 1);
    return total + Padding(axis);
}

float HorizontalOrVerticalLayoutGroup::MinSize(int axis) const
{
    return Total(axis, true);
}

float HorizontalOrVerticalLayoutGroup::PreferredSize(int axis) const
{
    return Total(axis, false);
}

void HorizontalOrVerticalLayoutGroup::SetLayout(const Rect& ownRect)
{
    const auto children = LayoutChildren();
    if (children.empty())
        return;
    const Vector2 size{ownRect.width, ownRect.height};
    LayoutMainAxis(children, size);
    LayoutCrossAxis(children, size);
}

void HorizontalOrVerticalLayoutGroup::LayoutMainAxis(const std::vector<RectTransform*>& children,
                                                     Vector2 size) const
{
    const int axis = mainAxis_;
    const float start = axis == 0 ? padding.left : padding.top;
    const float available = size[axis] - Padding(axis);
    const auto count = static_cast<float>(children.size());
    std::vector<float> sizes, minimums, flexible;
    for (const RectTransform* child : children)
    {
        sizes.push_back(ChildSize(*child, axis, false));
        minimums.push_back(ChildSize(*child, axis, true));
        // The lower bound turns a negative "no opinion" into weight 0; force expand raises it to
        // 1, while a larger weight of the child's own still counts.
        flexible.push_back(
            std::max(LayoutUtility::GetFlexibleSize(*child, axis), Expands(axis) ? 1.0f : 0.0f));
    }
    float total = spacing * (count - 1.0f);
    for (float s : sizes)
        total += s;
    float extra = available - total;
    float gap = spacing;

    if (Controls(axis))
    {
        float flexibleSum = 0.0f, shrinkable = 0.0f;
        for (std::size_t i = 0; i < sizes.size(); ++i)
            flexibleSum += flexible[i], shrinkable += sizes[i] - minimums[i];
        for (std::size_t i = 0; i < sizes.size(); ++i)
        {
            // Surplus is split by weight: 150 extra with weights 1 and 2 adds 50 and 100. Shortage
            // is split by the room above the minimum: sizes 100 and 50 with minimums 60 and 30,
            // short by 30, lose 20 and 10. Capping at shrinkable stops children at their minimums,
            // even if they then overflow.
            if (extra > 0.0f && flexibleSum > 0.0f)
                sizes[i] += extra * flexible[i] / flexibleSum;
            else if (extra < 0.0f && shrinkable > 0.0f)
                sizes[i] -= std::min(-extra, shrinkable) * (sizes[i] - minimums[i]) / shrinkable;
        }
        // Summed again because the sizes have changed; what is left over after flexible growth is
        // about zero, so alignment matters mainly when no child could grow.
        total = spacing * (count - 1.0f);
        for (float s : sizes)
            total += s;
        extra = available - total;
    }
    else if (Expands(axis) && extra > 0.0f && count > 1.0f)
    {
        // Sizes stay fixed and the gaps take the surplus: 60 extra among 3 children widens both
        // gaps by 30. Clearing extra keeps alignment from moving the row a second time.
        gap += extra / (count - 1.0f);
        extra = 0.0f;
    }
    // When the children overflow, the clamp keeps the first one at the padding and lets the row
    // run past the far end.
    float position = start + std::max(extra, 0.0f) * AlignmentOnAxis(axis);
    for (std::size_t i = 0; i < children.size(); ++i)
    {
        SetChildAlongAxis(*children[i], axis, position, sizes[i], size);
        position += sizes[i] + gap;
    }
}

void HorizontalOrVerticalLayoutGroup::LayoutCrossAxis(const std::vector<RectTransform*>& children,
                                                      Vector2 size) const
{
    const int axis = 1 - mainAxis_;
    const float start = axis == 0 ? padding.left : padding.top;
    const float available = size[axis] - Padding(axis);
    for (RectTransform* child : children)
    {
        float childSize = ChildSize(*child, axis, false);
        if (Controls(axis))
        {
            const bool fill = Expands(axis) || LayoutUtility::GetFlexibleSize(*child, axis) > 0.0f;
            childSize = fill ? available : std::min(childSize, std::max(available, 0.0f));
            // Applied last so the minimum wins over the available space, even where the child then
            // sticks out of the group.
            childSize = std::max(childSize, LayoutUtility::GetMinSize(*child, axis));
        }
        SetChildAlongAxis(*child, axis, start + (available - childSize) * AlignmentOnAxis(axis), childSize,
                          size);
    }
}

} // namespace Engine::UI
