#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"

namespace Content
{

// Keeps a colouring tool where it reads on every portrait shape. The tool's controller drops it
// a share of the screen's height below the finger, down to a tenth of the height and out to a
// tenth of the width; the camera keeps its horizontal view, so on a taller screen that share is
// further in the world and the tool sinks toward the bottom edge, and at the edges the tool's
// body, which hangs below and beside its working point, leaves the screen or sits under the game
// screen's buttons. This moves its object (the tool's grip, under the object the controller
// moves) up by the difference to 9:16, and keeps it at least `Floor` of the height up and `Side`
// of the width in from either edge.
class ToolPlacement : public Engine::Component
{
public:
    // The shape the tools' drop was set for.
    static constexpr float ReferenceAspect = 9.0f / 16.0f;
    // The lowest share of the screen's height the working point goes to.
    static constexpr float Floor = 0.27f;
    // The share of the width kept free at either side.
    static constexpr float Side = 0.16f;

    // The screen pixels the grip rises by on a screen of that size: none on 9:16 or wider.
    static float LiftPixels(Engine::Vector2 screen);

    void LateUpdate() override;
};

} // namespace Content
