/*
 * Arranges children in equal cells and reports the size such a grid asks for. Placement and size
 * requests share one column rule and derive the rows from it by rounding up, so both agree for the
 * same width. The preferred height depends on the object's current width, which therefore has to
 * be settled before the height is asked for.
 */
#include "Engine/UI/GridLayoutGroup.h"

#include "Engine/Core/RectTransform.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/UI/RectTransformUtility.h"

#include <algorithm>
#include <cmath>

namespace Engine::UI
{

int GridLayoutGroup::Columns(int count, float width) const
{
    const int fixed = std::max(1, constraintCount);
    switch (constraint)
    {
    case Constraint::FixedColumnCount:
        return fixed;
    case Constraint::FixedRowCount:
        // Rounds up, so 7 children in 3 rows need (7 + 2) / 3 = 3 columns.
        return std::max(1, (count + fixed - 1) / fixed);
    case Constraint::Flexible:
        break;
    }
    // Counted in floats and capped by the children: cells of (next to) no width would not fit an int.
    const float step = cellSize.x + spacing.x;
    const float available = width - padding.left - padding.right;
    // A row of n cells has n - 1 gaps, so one spacing is added before dividing: width 320 without
    // padding, cells of 100 and spacing 10 give 330 / 110 = 3 columns, where 320 / 110 would give
    // 2.
    const float fit = step > 0.0f ? std::floor((available + spacing.x) / step) : static_cast<float>(count);
    return static_cast<int>(std::clamp(fit, 1.0f, static_cast<float>(std::max(count, 1))));
}

void GridLayoutGroup::SetLayout(const Rect& ownRect)
{
    const auto children = LayoutChildren();
    if (children.empty())
        return;
    const Vector2 size{ownRect.width, ownRect.height};
    const int count = static_cast<int>(children.size());
    // Columns beyond the number of children would widen the block with empty cells and shift the
    // alignment.
    const int columns = std::min(Columns(count, size.x), count);
    const int rows = (count + columns - 1) / columns;
    const Vector2 block{static_cast<float>(columns) * cellSize.x +
                            static_cast<float>(columns - 1) * spacing.x,
                        static_cast<float>(rows) * cellSize.y + static_cast<float>(rows - 1) * spacing.y};
    const Vector2 available{size.x - padding.left - padding.right, size.y - padding.top - padding.bottom};
    const Vector2 start{padding.left + (available.x - block.x) * AlignmentOnAxis(0),
                        padding.top + (available.y - block.y) * AlignmentOnAxis(1)};
    for (int i = 0; i < count; ++i)
    {
        const auto column = static_cast<float>(i % columns), row = static_cast<float>(i / columns);
        SetChildAlongAxis(*children[static_cast<std::size_t>(i)], 0,
                          start.x + column * (cellSize.x + spacing.x), cellSize.x, size);
        SetChildAlongAxis(*children[static_cast<std::size_t>(i)], 1, start.y + row * (cellSize.y + spacing.y),
                          cellSize.y, size);
    }
}

float GridLayoutGroup::PreferredSize(int axis) const
{
    const int count = static_cast<int>(LayoutChildren().size());
    if (count == 0)
        return axis == 0 ? padding.left + padding.right : padding.top + padding.bottom;
    const Rect own = RectTransformUtility::LocalRect(*GetSceneObject().GetRectTransform());
    // A flexible grid asks for the width of one row holding all children; using its current width
    // here would make the answer depend on the last layout. The height does use that width, to
    // learn how the rows wrap.
    const int columns =
        std::min(constraint == Constraint::Flexible && axis == 0 ? count : Columns(count, own.width), count);
    if (axis == 0)
        return padding.left + padding.right + static_cast<float>(columns) * cellSize.x +
               static_cast<float>(columns - 1) * spacing.x;
    const int rows = (count + columns - 1) / columns;
    return padding.top + padding.bottom + static_cast<float>(rows) * cellSize.y +
           static_cast<float>(rows - 1) * spacing.y;
}

} // namespace Engine::UI
