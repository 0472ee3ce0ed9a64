#pragma once

namespace Engine::UI
{

// A component with an opinion about its object's size in layouts. Axis 0 is the width, 1 the
// height; a negative value means no opinion.
class ILayoutElement
{
public:
    virtual ~ILayoutElement() = default;
    virtual float MinSize(int) const { return -1.0f; }
    virtual float PreferredSize(int) const { return -1.0f; }
    virtual float FlexibleSize(int) const { return -1.0f; }
};

} // namespace Engine::UI
