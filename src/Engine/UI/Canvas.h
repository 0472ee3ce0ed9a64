#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"

namespace Engine::UI
{

// The root of a UI tree drawn as a screen-space overlay over the 3D view. A root canvas
// covers the screen: its rectangle is the screen size divided by the scale factor (a
// CanvasScaler on the same object sets it, else 1), so children are laid out in canvas units.
// A canvas placed under another canvas with overrideSorting draws its subtree in its own
// sorting slot. Canvases draw in ascending sortingOrder; equal orders in the order they were
// enabled. An overlay canvas ignores the transforms of any non-UI parents.
class Canvas : public Component
{
public:
    int sortingOrder = 0;
    bool overrideSorting = false;

    bool IsRootCanvas() const;
    // The root canvas above (or this one).
    Canvas* RootCanvas();
    // Screen pixels per canvas unit.
    float ScaleFactor() const;
    // The root canvas's size in canvas units.
    Vector2 Size() const;

    // Lays out every live canvas now, as the frame does before events and before drawing.
    static void ForceUpdateCanvases();

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Engine::UI
