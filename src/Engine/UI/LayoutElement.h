#pragma once

#include "Engine/Core/Component.h"
#include "Engine/UI/ILayoutElement.h"

namespace Engine::UI
{

// Sizes given by hand for layout groups; a negative value leaves the size to the others.
// ignoreLayout takes the object out of its parent's layout group.
class LayoutElement : public Component, public ILayoutElement
{
public:
    bool ignoreLayout = false;
    float minWidth = -1.0f;
    float minHeight = -1.0f;
    float preferredWidth = -1.0f;
    float preferredHeight = -1.0f;
    float flexibleWidth = -1.0f;
    float flexibleHeight = -1.0f;

    float MinSize(int axis) const override { return axis == 0 ? minWidth : minHeight; }
    float PreferredSize(int axis) const override { return axis == 0 ? preferredWidth : preferredHeight; }
    float FlexibleSize(int axis) const override { return axis == 0 ? flexibleWidth : flexibleHeight; }
};

} // namespace Engine::UI
