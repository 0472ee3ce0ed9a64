#pragma once

#include "Engine/Core/Math.h"

namespace Content
{

// The sizes and colours the shoe bodies and tools share.
struct ShoePalette
{
    // The paintable textures' size: the meters count every texel, so it sets a frame's cost.
    static constexpr int TextureSize = 256;
    // The spray's paint (red above one half, so the meter counts it).
    static constexpr Engine::Color SprayColor{0.97f, 0.4f, 0.33f, 1.0f};
};

} // namespace Content
