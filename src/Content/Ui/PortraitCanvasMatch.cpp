/*
 * Recomputes the canvas scaler's match at start and on every update, so a change of screen size is
 * picked up.
 */
#include "Content/Ui/PortraitCanvasMatch.h"

#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Screen.h"
#include "Engine/UI/CanvasScaler.h"

namespace Content::Ui
{

float PortraitCanvasMatch::MatchFor(float width, float height)
{
    constexpr float ReferenceAspect = 1920.0f / 1080.0f;
    // 1080 x 2340 gives 2.17, above 1.78, so 0; 1536 x 2048 gives 1.33, so 0.5. Testing the width
    // first avoids dividing by zero.
    return width > 0.0f && height / width > ReferenceAspect ? 0.0f : 0.5f;
}

void PortraitCanvasMatch::Apply()
{
    if (auto* scaler = GetSceneObject().GetComponent<Engine::UI::CanvasScaler>())
        scaler->matchWidthOrHeight = MatchFor(static_cast<float>(Engine::Screen::Width()),
                                              static_cast<float>(Engine::Screen::Height()));
}

} // namespace Content::Ui
