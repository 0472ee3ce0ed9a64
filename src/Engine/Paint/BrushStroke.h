#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Render/Texture2D.h"

#include <cstddef>

namespace Engine::Paint
{

enum class BlendMode
{
    // Composites the colour over the texel (non-premultiplied "over"); the colour's alpha and
    // the brush weight say how much.
    PaintColor,
    // Lowers the texel's alpha by the brush weight; the colour channels stay.
    EraseAlpha,
    // Moves all four channels toward the colour by the brush weight: at full weight the texel
    // becomes exactly the colour, alpha included.
    Replace,
};

// One application of a brush: a sphere swept from `from` to `to` in world space (equal
// points for a single dab). The weight at a texel is strength times the falloff: 1 up to
// hardness x radius from the swept centre, then a smooth step down to 0 at the radius.
struct BrushStroke
{
    Vector3 from{0.0f};
    Vector3 to{0.0f};
    float radius = 0.1f;
    float hardness = 0.5f;
    float strength = 1.0f;
    Color color = Color::White();
    BlendMode mode = BlendMode::PaintColor;

    // Falloff at distance/radius d in [0, 1).
    static float Falloff(float d, float hardness);
    // The texel after this stroke at the given falloff.
    Color32 Apply(Color32 texel, float falloff) const;
};

struct StrokeResult
{
    std::size_t touched = 0; // used texels inside the swept sphere
    std::size_t changed = 0; // of those, texels whose value changed
};

} // namespace Engine::Paint
