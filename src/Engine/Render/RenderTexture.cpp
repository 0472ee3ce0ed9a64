/*
 * Creates the target's colour texture, initially transparent black; Texture2D's constructor
 * rejects non-positive sizes.
 */
#include "Engine/Render/RenderTexture.h"

namespace Engine
{

RenderTexture::RenderTexture(int width, int height, bool depthBuffer)
    : color_(std::make_shared<Texture2D>(width, height, Color32{0, 0, 0, 0})), depthBuffer_(depthBuffer)
{
    color_->name = "RenderTexture";
}

} // namespace Engine
