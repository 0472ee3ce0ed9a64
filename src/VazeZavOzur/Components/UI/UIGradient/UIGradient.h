#pragma once

#include "Engine/Core/Component.h"
#include "Engine/UI/MeshModifier.h"
#include "VazeZavOzur/Extensions/Math/Gradient.h"

namespace VazeZavOzur::Components::UI::UIGradient
{

// Recolours the vertices of the UI graphic beside it from a gradient along a direction, each time the
// graphic builds them: t = sin(direction) (2u - 1) + cos(direction) (2v - 1) over UV set 0, clamped by
// the gradient, replaces the vertex colour. Only the vertices are evaluated; the surface between them
// is a plain blend.
class UIGradient : public Engine::Component, public Engine::UI::IMeshModifier
{
public:
    Extensions::Math::Gradient gradient;
    float direction = 0.0f; // radians; 0 runs bottom to top, pi / 2 left to right

    void ModifyMesh(Engine::UI::UiMesh& mesh) override;
};

} // namespace VazeZavOzur::Components::UI::UIGradient
