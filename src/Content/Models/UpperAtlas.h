#pragma once

#include "Engine/Core/Math.h"

namespace Content::Models
{

// Where the upper's pieces lie in its UV atlas (shared by every shoe model): the lateral half,
// the medial half and the tongue, with empty texels between them so painting one island never
// bleeds into another. Inside a half, u runs from heel to toe and v from the sole to the top.
struct UpperAtlas
{
    static constexpr Engine::Rect Lateral{0.02f, 0.02f, 0.96f, 0.37f};
    static constexpr Engine::Rect Medial{0.02f, 0.41f, 0.96f, 0.37f};
    static constexpr Engine::Rect Tongue{0.02f, 0.81f, 0.6f, 0.17f};

    // How far up its side a texel of a half lies (0 at the sole, 1 at the top); -1 elsewhere.
    static float HeightOnSide(float u, float v)
    {
        for (const Engine::Rect& r : {Lateral, Medial})
            if (u >= r.x && u <= r.x + r.width && v >= r.y && v <= r.y + r.height)
                return (v - r.y) / r.height;
        return -1.0f;
    }
};

} // namespace Content::Models
