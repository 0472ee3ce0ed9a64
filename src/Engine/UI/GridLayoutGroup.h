#pragma once

#include "Engine/UI/LayoutGroup.h"

namespace Engine::UI
{

// Places the children in cells of one size, row by row from the top left; as many columns as
// fit, or a fixed number of columns or rows. The block of cells is aligned by childAlignment.
class GridLayoutGroup : public LayoutGroup
{
public:
    enum class Constraint
    {
        Flexible,
        FixedColumnCount,
        FixedRowCount,
    };

    Vector2 cellSize{100.0f, 100.0f};
    Vector2 spacing{0.0f, 0.0f};
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    void SetLayout(const Rect& ownRect) override;
    float PreferredSize(int axis) const override;

private:
    int Columns(int count, float width) const;
};

} // namespace Engine::UI
