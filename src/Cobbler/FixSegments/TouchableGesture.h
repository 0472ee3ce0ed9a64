#pragma once

#include "Engine/Core/Math.h"

namespace FixSegments
{

// The swipe test of the stitch steps: both screen points must show a collider of the layer
// "Touchable" within 100 world units, and lie more than 100 pixels apart.
struct TouchableGesture
{
    static constexpr const char* LayerName = "Touchable";
    static constexpr float MaxDistance = 100.0f;
    static constexpr float MinPixels = 100.0f;

    static bool Passes(Engine::Vector3 swipeStartPos, Engine::Vector3 swipeCurrentPos);
};

} // namespace FixSegments
