#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Render/Texture2D.h"

#include <memory>

namespace Engine
{

// An offscreen colour target. Its pixels live on the CPU in ColorTexture(), which is what a
// material samples when the target is used as a texture: a camera drawing into the target
// leaves its image there (the GL renderer reads it back after the camera's passes), and CPU
// writes (Clear, stamping) are seen by the next camera that keeps the old contents.
class RenderTexture
{
public:
    RenderTexture(int width, int height, bool depthBuffer = true);

    int Width() const { return color_->Width(); }
    int Height() const { return color_->Height(); }
    bool HasDepthBuffer() const { return depthBuffer_; }

    const std::shared_ptr<Texture2D>& ColorTexture() const { return color_; }
    Color32 GetPixel(int x, int y) const { return color_->GetPixel(x, y); }
    void Clear(Color color) { color_->Fill(Color32::From(color)); }

private:
    std::shared_ptr<Texture2D> color_;
    bool depthBuffer_;
};

} // namespace Engine
