#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/LayerMask.h"
#include "Engine/Paint/BrushStroke.h"

#include <cstdint>

namespace Engine::Paint
{

// A sphere at the object's position that paints into every active paintable texture it
// reaches on the layers of its mask. The radius is in world units whatever the object's scale.
class SphereBrush : public Component
{
public:
    SphereBrush() = default;
    SphereBrush(float radiusInWorld, Color paintColor, BlendMode blendMode = BlendMode::PaintColor)
        : radius(radiusInWorld), color(paintColor), mode(blendMode)
    {
    }

    float radius = 0.1f;
    // 1: a hard edge; lower values fade out over more of the radius.
    float hardness = 0.5f;
    float strength = 1.0f;
    Color color = Color::White();
    BlendMode mode = BlendMode::PaintColor;
    // Paints the paintable textures of objects on these layers (a water brush that must not wet
    // the paint layer, say).
    LayerMask layerMask = LayerMask::Everything();
    // Paint on every Update while the component is active; otherwise only on Stroke().
    bool paintEveryFrame = true;
    // While painting every frame, join this frame's position to the last one so a fast brush
    // leaves a line instead of dots. Suits a brush that moves continuously; leave it off for
    // one that jumps (a new touch elsewhere would draw a line across).
    bool sweep = false;

    // One dab at the current position; the touched and changed texels of all targets.
    StrokeResult Stroke();
    // One stroke swept from a world point to the current position.
    StrokeResult StrokeFrom(Vector3 worldFrom);

    void Update() override;
    void OnDisable() override { hasLast_ = false; }

private:
    BrushStroke MakeStroke(Vector3 from, Vector3 to) const;

    bool hasLast_ = false;
    Vector3 last_{0.0f};
};

} // namespace Engine::Paint
