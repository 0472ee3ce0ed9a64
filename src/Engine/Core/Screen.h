#pragma once

#include "Engine/Core/Math.h"

namespace Engine
{

// The drawable surface in pixels (origin bottom-left, y up), its safe area and density.
class Screen
{
public:
    static int Width();
    static int Height();
    static float Dpi();
    static Rect SafeArea();

    static void SetSize(int width, int height);
    static void SetDpi(float dpi);
    // An empty rectangle means the whole screen.
    static void SetSafeArea(Rect area);
};

} // namespace Engine
