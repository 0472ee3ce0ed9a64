/*
 * Collects the frame's draws, then counts the frame, drawing nothing.
 */
#include "Engine/Render/NullRenderer.h"

namespace Engine
{

void NullRenderer::DrawFrame()
{
    frame_.Collect();
    ++framesDrawn_;
}

} // namespace Engine
