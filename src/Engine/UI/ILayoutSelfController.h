#pragma once

namespace Engine::UI
{

// A component that sets its own object's size (a content size fitter) right before the
// layout pass computes that object's rectangle.
class ILayoutSelfController
{
public:
    virtual ~ILayoutSelfController() = default;
    virtual void SetLayoutSelf() = 0;
};

} // namespace Engine::UI
