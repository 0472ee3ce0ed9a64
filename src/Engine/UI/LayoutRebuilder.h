#pragma once

#include "Engine/UI/UiNode.h"

#include <vector>

namespace Engine
{
class RectTransform;
}

namespace Engine::UI
{

class Canvas;

// The layout pass. Going down a canvas tree it lets content size fitters size their objects,
// turns anchors, pivot, anchored position and size delta into rectangles, writes each
// rectangle's pivot position into the transform's local position, lets layout groups and
// scroll views place their children, and records every graphic with its screen matrix and
// mask clipping. A local position changed from outside since the last pass (a move tween,
// SetPosition) is taken over into the anchored position, so both ways of moving a UI element
// work; after a re-parent the anchored position wins.
class LayoutRebuilder
{
public:
    // Lays out the canvas that holds the rectangle, now.
    static void ForceRebuildLayoutImmediate(RectTransform& rect);
    // Lays out one root canvas; appends its batches (its own, then nested sorting canvases).
    static void Rebuild(Canvas& rootCanvas, std::vector<CanvasBatch>& batches);
};

} // namespace Engine::UI
