#pragma once

#include "Engine/UI/UiMesh.h"

namespace Engine::UI
{

// Implemented by a component beside a graphic to change the triangles the graphic made (for
// example to recolour them). Modifiers run in component order every time the graphic is drawn.
class IMeshModifier
{
public:
    virtual ~IMeshModifier() = default;
    virtual void ModifyMesh(UiMesh& mesh) = 0;
};

} // namespace Engine::UI
