#pragma once

#include "Engine/Core/Math.h"

namespace Engine
{

// The soft, stylised light of a scene: a warm key light, a cool fill from the other side, a
// hemispheric ambient (sky above, ground below), a gentle specular from the key and a rim
// that lifts silhouettes off the background (surfaces facing up get none, so floors stay calm).
// Highlights roll off softly instead of clipping. Directions are the way the light travels.
struct Lighting
{
    Vector3 keyDirection{0.4f, -0.8f, 0.45f};
    Color keyColor{1.0f, 0.95f, 0.88f, 1.0f};
    float keyIntensity = 0.72f;
    // How far the key light wraps around the terminator (0: hard Lambert, 1: half the back lit).
    float keyWrap = 0.4f;
    Vector3 fillDirection{-0.7f, -0.25f, 0.35f};
    Color fillColor{0.74f, 0.82f, 1.0f, 1.0f};
    float fillIntensity = 0.22f;
    Color skyColor{0.47f, 0.51f, 0.58f, 1.0f};
    Color groundColor{0.30f, 0.27f, 0.26f, 1.0f};
    float specularStrength = 0.14f;
    float shininess = 24.0f;
    Color rimColor{1.0f, 1.0f, 1.0f, 1.0f};
    float rimStrength = 0.28f;
    float rimPower = 3.0f;
    // Soft shadows from the key light, cast by opaque renderers that cast onto those that
    // receive, inside a sphere of shadowRadius around shadowCenter (0 strength: no shadows).
    float shadowStrength = 0.0f;
    Vector3 shadowCenter{0.0f};
    float shadowRadius = 4.0f;
    // Blur of the shadow edge in world units.
    float shadowSoftness = 0.05f;
};

} // namespace Engine
