#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Render/RenderTexture.h"
#include "Engine/Render/Texture2D.h"
#include "VazeZavOzur/Textures/Renderer/TextureRendererProps.h"

#include <memory>

namespace VazeZavOzur::Textures::Renderer
{

// Stamps textures into a square render target at positions given in a world-space rectangle (x, y of
// the rectangle are world x, z when the target is shown on a surface mapped with UVRectMapper). The
// target lives on the CPU, so stamping happens there and the renderers upload what changed.
class TextureRenderer
{
public:
    TextureRenderer(const Engine::Rect& rect, const TextureRendererProps& props, int textureSize);

    // Draws `texture`, tinted by `color`, centred at `pos` (rectangle units) with a side of `scale`,
    // leaving the rest of the target as it was. Every texel is read from the state before this stamp,
    // even when the stamp is the target itself.
    void Render(const std::shared_ptr<Engine::Texture2D>& texture, const Engine::Vector2& pos, float scale,
                const Engine::Color& color);
    void Clear(const Engine::Color& background);
    // Releases the target; later stamps and clears are ignored with an error.
    void Dispose();

    // (offset of the stamp's centre from the target's centre, stamp size), in units of the target's size.
    Engine::Vector4 CalculateST(const Engine::Vector2& pos, float scale) const;

    const std::shared_ptr<Engine::RenderTexture>& Texture() const { return rt_; }

private:
    std::shared_ptr<Engine::RenderTexture> rt_;
    TextureRendererProps::Blend blend_;
    Engine::Rect rect_;
};

} // namespace VazeZavOzur::Textures::Renderer
