#pragma once

#include "Engine/Core/Math.h"

namespace Engine::UI
{

// A component that places other rectangles (its children, or a scroll view's pages) once the
// layout pass knows its own rectangle, before the pass goes down to them.
class ILayoutController
{
public:
    virtual ~ILayoutController() = default;
    // ownRect: the object's rectangle in its own space.
    virtual void SetLayout(const Rect& ownRect) = 0;
};

} // namespace Engine::UI
