#pragma once

#include "Engine/Render/RenderFrame.h"
#include "Engine/Render/Renderer.h"

namespace Engine
{

// The renderer of headless runs and tests: walks the scenes exactly like the GL renderer and
// keeps what it would have drawn, without a GPU.
class NullRenderer final : public Renderer
{
public:
    void DrawFrame() override;
    std::unique_ptr<Texture2D> ReadFrame() override { return nullptr; }

    const RenderFrame& LastFrame() const { return frame_; }
    int FramesDrawn() const { return framesDrawn_; }

private:
    RenderFrame frame_;
    int framesDrawn_ = 0;
};

} // namespace Engine
