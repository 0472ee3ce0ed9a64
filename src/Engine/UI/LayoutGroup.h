#pragma once

#include "Engine/Core/Component.h"
#include "Engine/UI/ILayoutController.h"
#include "Engine/UI/ILayoutElement.h"
#include "Engine/UI/TextGenerator.h"

#include <vector>

namespace Engine
{
class RectTransform;
}

namespace Engine::UI
{

struct RectOffset
{
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;
};

// Base of the components that place their children: the children's anchors, positions and
// (where the group controls them) sizes are set on every layout pass, so hand-set values of
// placed children do not last. Children that are inactive or marked ignoreLayout are left out.
class LayoutGroup : public Component, public ILayoutController, public ILayoutElement
{
public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

protected:
    std::vector<RectTransform*> LayoutChildren() const;
    // Places a child along one axis: position is the distance of its near edge from the
    // parent's left edge (axis 0) or top edge (axis 1), in a parent of the given size.
    static void SetChildAlongAxis(RectTransform& child, int axis, float position, float size, Vector2 parentSize);
    // The fraction of free space that goes before the children along an axis (0, 0.5 or 1),
    // counted from the left and from the top.
    float AlignmentOnAxis(int axis) const;
};

} // namespace Engine::UI
