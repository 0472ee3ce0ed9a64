#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Render/Texture2D.h"
#include "Engine/UI/UiMesh.h"

#include <memory>

namespace Engine
{
class RectTransform;
}

namespace Engine::UI
{

class Canvas;

// Base of everything the UI draws: a colour, whether it catches pointers, and the triangles it
// makes for its rectangle. A graphic draws only on an object with a RectTransform under a
// canvas; the object's siblings order decides what lies in front.
class Graphic : public Component
{
public:
    Color color = Color::White();
    // Off: pointers pass through to whatever lies behind.
    bool raycastTarget = true;

    // A multiplier over the colour that controls (buttons, toggles) use for their looks.
    Color Tint() const { return tint_; }
    void SetTint(Color tint) { tint_ = tint; }
    // The colour the vertices get: colour times tint.
    Color32 VertexColor() const;

    RectTransform& GetRectTransform() const;
    Canvas* GetCanvas() const;

    // The texture the triangles sample; null for plain colour.
    virtual std::shared_ptr<Texture2D> MainTexture() const { return nullptr; }
    // Fills the mesh with the graphic's triangles for its rectangle (local units). The base
    // draws the whole rectangle in the vertex colour.
    virtual void PopulateMesh(UiMesh& mesh, const Rect& rect);
    // Whether a point inside the rectangle (local units) counts as a hit.
    virtual bool IsRaycastLocationValid(Vector2, const Rect&) const { return true; }

private:
    Color tint_ = Color::White();
};

// Multiplies two colours channel by channel.
Color operator*(const Color& a, const Color& b);

} // namespace Engine::UI
