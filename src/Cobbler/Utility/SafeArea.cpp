/*
 * Reads the safe area in pixels each frame and, when it differs from the last one applied, writes
 * it to the panel's anchors as fractions of the screen. The area is the device's own, the whole
 * screen or a simulated one, and four flags choose which edges follow it.
 */
#include "Cobbler/Utility/SafeArea.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/Core/Screen.h"

namespace Utility
{

SafeArea::SimDevice SafeArea::Sim = SafeArea::SimDevice::None;

// Each entry is x, y, width, height. In portrait the area starts 102 of 2436 up and is 2202 tall,
// which leaves 132 at the top; in landscape 132 is left free on both sides.
const std::array<Engine::Rect, 2> SafeArea::NSA_iPhoneX = {
    Engine::Rect{0.0f, 102.0f / 2436.0f, 1.0f, 2202.0f / 2436.0f},
    Engine::Rect{132.0f / 2436.0f, 63.0f / 1125.0f, 2172.0f / 2436.0f, 1062.0f / 1125.0f},
};

namespace
{
Engine::Rect Scaled(const Engine::Rect& normalised, float width, float height)
{
    return {normalised.x * width, normalised.y * height, normalised.width * width,
            normalised.height * height};
}
} // namespace

void SafeArea::Awake()
{
    Refresh();
}

void SafeArea::Update()
{
    Refresh();
}

void SafeArea::Refresh()
{
    const Engine::Rect r = GetSafeArea();
    if (r != lastSafeArea_)
        ApplySafeArea(r);
}

Engine::Rect SafeArea::GetSafeArea() const
{
    const float width = static_cast<float>(Engine::Screen::Width());
    const float height = static_cast<float>(Engine::Screen::Height());
    Engine::Rect area = Engine::Screen::SafeArea();
    // An area without size would collapse the panel, so the whole screen stands in for it.
    if (area.width <= 0.0f || area.height <= 0.0f)
        area = {0.0f, 0.0f, width, height};
    // Desktop builds stand for the editor: there the notch is simulated.
    if (isRunInEditor)
        area = Scaled(NSA_iPhoneX[0], width, height);
    else if (!Engine::Application::IsMobilePlatform() && Sim == SimDevice::iPhoneX)
        area = Scaled(NSA_iPhoneX[height > width ? 0 : 1], width, height);
    return area;
}

void SafeArea::ApplySafeArea(Engine::Rect r)
{
    const float width = static_cast<float>(Engine::Screen::Width());
    const float height = static_cast<float>(Engine::Screen::Height());
    // Without a panel (not set yet) nothing is fitted, and the next refresh tries again.
    if (!panel || width <= 0.0f || height <= 0.0f)
        return;
    // Stored only past the guard: stored earlier, it would make Refresh see no change and skip the
    // retry.
    lastSafeArea_ = r;
    // Starts from the full screen, so an edge whose flag is off stays at the screen's edge.
    Engine::Vector2 anchorMin(0.0f, 0.0f);
    Engine::Vector2 anchorMax(width, height);
    if (confirmXmin)
        anchorMin.x = r.x;
    if (confirmYmin)
        anchorMin.y = r.y;
    if (confirmXmax)
        anchorMax.x = r.x + r.width;
    if (confirmYmax)
        anchorMax.y = r.y + r.height;
    // On a screen 2436 high, y 102 and height 2202 give anchors of about 0.042 and 0.946.
    panel->anchorMin = {anchorMin.x / width, anchorMin.y / height};
    panel->anchorMax = {anchorMax.x / width, anchorMax.y / height};
}

} // namespace Utility
