#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"

namespace Engine::UI
{

// Sets the scale factor of the canvas on the same object. ScaleWithScreenSize keeps a layout
// made for the reference resolution (portrait 1080 x 1920) the same on every screen: the
// factor follows the width (match 0), the height (match 1) or a blend of both, blended in
// log space so that doubling one side and halving the other cancels out.
class CanvasScaler : public Component
{
public:
    enum class ScaleMode
    {
        ConstantPixelSize,
        ScaleWithScreenSize,
    };

    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    Vector2 referenceResolution{1080.0f, 1920.0f};
    float matchWidthOrHeight = 0.5f;
    // The factor in ConstantPixelSize mode.
    float scaleFactor = 1.0f;

    float ScaleFactorFor(Vector2 screenSize) const;
};

} // namespace Engine::UI
