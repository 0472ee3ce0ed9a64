/*
 * Gives drawable components their default behaviour: a tinted vertex colour, lookups of the
 * rectangle and canvas they depend on, and a single quad as mesh.
 */
#include "Engine/UI/Graphic.h"

#include "Engine/Core/RectTransform.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/UI/Canvas.h"

#include <stdexcept>

namespace Engine::UI
{

Color operator*(const Color& a, const Color& b)
{
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

Color32 Graphic::VertexColor() const
{
    return Color32::From(color * tint_);
}

RectTransform& Graphic::GetRectTransform() const
{
    RectTransform* rect = GetSceneObject().GetRectTransform();
    if (!rect)
        throw std::logic_error("Graphic on '" + GetSceneObject().Name() + "' needs a RectTransform");
    return *rect;
}

// Starts at the object itself and walks up its parents, so with nested canvases the nearest one is
// returned; null when there is none.
Canvas* Graphic::GetCanvas() const
{
    for (const SceneObject* o = &GetSceneObject(); o; o = o->Parent())
        if (Canvas* canvas = o->FindRole<Canvas>())
            return canvas;
    return nullptr;
}

void Graphic::PopulateMesh(UiMesh& mesh, const Rect& rect)
{
    mesh.AddQuad(rect.Min(), rect.Max(), {0, 0}, {1, 1}, VertexColor());
}

} // namespace Engine::UI
