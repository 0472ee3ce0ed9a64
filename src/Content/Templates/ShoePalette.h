#pragma once

#include "Engine/Core/Math.h"

namespace Content
{

// The colours and texture fills of the shoe bodies. Every base a meter counts on keeps red
// below one half, so only paint or foam counts as coloured.
struct ShoePalette
{
    static constexpr int TextureSize = 256;
    static constexpr Engine::Color SprayColor{0.97f, 0.4f, 0.33f, 1.0f};
    static constexpr Engine::Color FoamColor{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr Engine::Color SoleColor{0.96f, 0.94f, 0.9f, 1.0f};
    static constexpr Engine::Color MidsoleColor{0.82f, 0.84f, 0.88f, 1.0f};
    static constexpr Engine::Color LaceColor{0.98f, 0.98f, 0.96f, 1.0f};
    static constexpr Engine::Color CleanColor{0.88f, 0.9f, 0.93f, 1.0f};

    // Worn canvas under blotches of mud.
    static Engine::Color Dirty(float u, float v);
    // Mud and old foam clinging to the shoe; solid alpha everywhere so washing has work to do.
    static Engine::Color Grime(float u, float v);
    // Fresh primer waiting for paint, a faint weave.
    static Engine::Color Primer(float u, float v);
};

} // namespace Content
