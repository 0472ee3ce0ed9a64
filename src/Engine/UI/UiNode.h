#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"

#include <vector>

namespace Engine::UI
{

class Canvas;
class Graphic;

// One graphic as the last layout pass found it.
struct UiNode
{
    Ref<Graphic> graphic;
    Matrix4x4 localToScreen{1.0f};
    Rect rect; // local units
    bool clipped = false;
    Rect clip;         // screen pixels, when clipped
    bool drawn = true; // false for a mask's own graphic that is not shown
};

// The graphics of one canvas (or of a nested canvas with its own sorting), back to front.
struct CanvasBatch
{
    Canvas* canvas = nullptr;
    int sortingOrder = 0;
    std::vector<UiNode> nodes;
};

} // namespace Engine::UI
