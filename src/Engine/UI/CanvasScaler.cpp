/*
 * Turns a screen size into a canvas scale factor, falling back to 1 where a size or factor is not
 * positive.
 */
#include "Engine/UI/CanvasScaler.h"

#include <cmath>

namespace Engine::UI
{

float CanvasScaler::ScaleFactorFor(Vector2 screenSize) const
{
    if (uiScaleMode == ScaleMode::ConstantPixelSize)
        return scaleFactor > 0.0f ? scaleFactor : 1.0f;
    if (screenSize.x <= 0.0f || screenSize.y <= 0.0f || referenceResolution.x <= 0.0f ||
        referenceResolution.y <= 0.0f)
        return 1.0f;
    // A 2160 x 1920 screen against 1080 x 1920 gives 1 and 0; match 0.5 then yields 2^0.5, about
    // 1.41.
    const float byWidth = std::log2(screenSize.x / referenceResolution.x);
    const float byHeight = std::log2(screenSize.y / referenceResolution.y);
    return std::exp2(Math::Lerp(byWidth, byHeight, Math::Clamp01(matchWidthOrHeight)));
}

} // namespace Engine::UI
