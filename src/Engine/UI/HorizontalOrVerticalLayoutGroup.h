#pragma once

#include "Engine/UI/LayoutGroup.h"

namespace Engine::UI
{

// Places the children in a row (horizontal) or a column (vertical, top to bottom) with
// spacing between them. On an axis the group controls, children get their preferred sizes,
// and free space goes to flexible children (every child, with force expand); on an axis it
// does not control, children keep their sizes, and force expand spreads them over the space.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup
{
public:
    float spacing = 0.0f;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool childForceExpandWidth = false;
    bool childForceExpandHeight = false;

    void SetLayout(const Rect& ownRect) override;
    float MinSize(int axis) const override;
    float PreferredSize(int axis) const override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(int mainAxis) : mainAxis_(mainAxis) {}

private:
    bool Controls(int axis) const { return axis == 0 ? childControlWidth : childControlHeight; }
    bool Expands(int axis) const { return axis == 0 ? childForceExpandWidth : childForceExpandHeight; }
    float Padding(int axis) const;
    float ChildSize(const RectTransform& child, int axis, bool minimum) const;
    float Total(int axis, bool minimum) const;
    void LayoutMainAxis(const std::vector<RectTransform*>& children, Vector2 size) const;
    void LayoutCrossAxis(const std::vector<RectTransform*>& children, Vector2 size) const;

    int mainAxis_;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup
{
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(0) {}
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup
{
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(1) {}
};

} // namespace Engine::UI
