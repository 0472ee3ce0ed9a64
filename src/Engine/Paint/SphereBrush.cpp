/*
 * Turns the brush's position into world-space strokes and offers each one to the active paintable
 * textures whose layer is in the mask, summing their texel counts. Update paints once per call
 * while painting every frame is on, and keeps the position it painted at, which a sweep then
 * starts from.
 */
#include "Engine/Paint/SphereBrush.h"

#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Paint/PaintableTexture.h"

namespace Engine::Paint
{

BrushStroke SphereBrush::MakeStroke(Vector3 from, Vector3 to) const
{
    BrushStroke stroke;
    stroke.from = from;
    stroke.to = to;
    stroke.radius = radius;
    stroke.hardness = hardness;
    stroke.strength = strength;
    stroke.color = color;
    stroke.mode = mode;
    return stroke;
}

StrokeResult SphereBrush::StrokeFrom(Vector3 worldFrom)
{
    const BrushStroke stroke = MakeStroke(worldFrom, GetTransform().Position());
    StrokeResult total;
    // Painting never activates or deactivates objects, so the list is stable here.
    for (PaintableTexture* target : PaintableTexture::Active())
    {
        if (!layerMask.Contains(target->GetSceneObject().Layer()))
            continue;
        const StrokeResult one = target->Paint(stroke);
        total.touched += one.touched;
        total.changed += one.changed;
    }
    return total;
}

StrokeResult SphereBrush::Stroke()
{
    return StrokeFrom(GetTransform().Position());
}

void SphereBrush::Update()
{
    if (!paintEveryFrame)
    {
        // Forgotten so that switching painting back on starts with a dab, not a line across the
        // gap.
        hasLast_ = false;
        return;
    }
    const Vector3 here = GetTransform().Position();
    // With both ends at the same point the stroke is a single dab.
    StrokeFrom(sweep && hasLast_ ? last_ : here);
    last_ = here;
    hasLast_ = true;
}

} // namespace Engine::Paint
