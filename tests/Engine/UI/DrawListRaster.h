#pragma once

#include "Engine/Render/Texture2D.h"
#include "Engine/Render/UiDrawList.h"

namespace UiTest
{

// A small software rasteriser for the UI draw list, so tests can measure what the UI would
// draw without a GPU: textured, vertex-coloured triangles blended over the image, scissored.
class DrawListRaster
{
public:
    DrawListRaster(int width, int height, Engine::Color32 background = {0, 0, 0, 255});

    void Draw(const Engine::UiDrawList& list);
    const Engine::Texture2D& Image() const { return image_; }
    // Pixels whose colour differs from the background.
    int CountChanged() const;

private:
    Engine::Texture2D image_;
    Engine::Color32 background_;
};

} // namespace UiTest
