/*
 * Keeps the screen's size, density and safe area in one function-local static, created on first
 * use, which the getters and setters share.
 */
#include "Engine/Core/Screen.h"

namespace Engine
{
namespace
{
struct State
{
    int width = 1080;
    int height = 1920;
    float dpi = 440.0f;
    Rect safeArea{};
};

State& S()
{
    static State state;
    return state;
}
} // namespace

int Screen::Width()
{
    return S().width;
}
int Screen::Height()
{
    return S().height;
}
float Screen::Dpi()
{
    return S().dpi;
}

Rect Screen::SafeArea()
{
    const Rect& area = S().safeArea;
    // Worked out on each call, so an unset area follows later size changes.
    if (area.width <= 0.0f || area.height <= 0.0f)
        return {0.0f, 0.0f, static_cast<float>(S().width), static_cast<float>(S().height)};
    return area;
}

void Screen::SetSize(int width, int height)
{
    // Zero and negative sizes become 1.
    S().width = width > 0 ? width : 1;
    S().height = height > 0 ? height : 1;
}

void Screen::SetDpi(float dpi)
{
    S().dpi = dpi;
}
void Screen::SetSafeArea(Rect area)
{
    S().safeArea = area;
}

} // namespace Engine
