/*
 * Projects each vertex's UV onto the direction and overwrites its colour with the gradient's.
 */
#include "VazeZavOzur/Components/UI/UIGradient/UIGradient.h"

#include <cmath>

namespace VazeZavOzur::Components::UI::UIGradient
{

void UIGradient::ModifyMesh(Engine::UI::UiMesh& mesh)
{
    const float across = std::sin(direction);
    const float along = std::cos(direction);
    for (auto& vertex : mesh.vertices)
    {
        // With direction 0, t runs from -1 at v = 0 to 1 at v = 1.
        const float t = across * (2.0f * vertex.uv.x - 1.0f) + along * (2.0f * vertex.uv.y - 1.0f);
        vertex.color = Engine::Color32::From(gradient.Evaluate(t));
    }
}

} // namespace VazeZavOzur::Components::UI::UIGradient
