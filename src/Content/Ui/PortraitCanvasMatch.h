#pragma once

#include "Engine/Core/Component.h"

namespace Content::Ui
{

// Lays a canvas out by the screen's width on portrait screens taller than the 9:16 reference
// (9:19.5 and 9:20 phones would otherwise clip the sides), and by width and height half and
// half elsewhere (tablets keep their header and buttons in view).
class PortraitCanvasMatch : public Engine::Component
{
public:
    // The scaler's match for a screen of this size.
    static float MatchFor(float width, float height);

    void Start() override { Apply(); }
    void Update() override { Apply(); }

private:
    void Apply();
};

} // namespace Content::Ui
