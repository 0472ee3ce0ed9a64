#pragma once

#include "Engine/Core/Component.h"

namespace Engine::UI
{

// Clips the object's children to its rectangle (its screen bounds, as a scissor rectangle);
// nested masks clip to the overlap. Pointers outside the mask miss the clipped children. The
// object's own graphic, if any, draws only when showMaskGraphic is on.
class Mask : public Component
{
public:
    bool showMaskGraphic = true;
};

} // namespace Engine::UI
