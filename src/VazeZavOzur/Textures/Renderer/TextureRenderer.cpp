/*
 * Stamps textures onto a square target, pixel by pixel on the CPU. A stamp's position and size are
 * given in the units of the rectangle, which the target covers entirely; CalculateST turns them
 * into fractions, and Render finds the touched texels, samples the stamp and blends. Each stamp
 * blends over what earlier ones left, so their order can matter. After Dispose, Render and Clear
 * only log an error.
 */
#include "VazeZavOzur/Textures/Renderer/TextureRenderer.h"

#include "Engine/Core/Log.h"

#include <algorithm>
#include <cmath>

namespace VazeZavOzur::Textures::Renderer
{

using Engine::Vector2;
using Engine::Vector4;

namespace
{
// The stamp's own filter mode decides between its nearest texel and a bilinear blend.
Engine::Color Sample(const Engine::Texture2D& texture, float u, float v)
{
    if (texture.filter == Engine::FilterMode::Bilinear)
        return texture.GetPixelBilinear(u, v);
    // At u = 1 the floor gives the width itself, one past the last texel, hence the clamp.
    const int x = std::clamp(static_cast<int>(std::floor(u * texture.Width())), 0, texture.Width() - 1);
    const int y = std::clamp(static_cast<int>(std::floor(v * texture.Height())), 0, texture.Height() - 1);
    return texture.GetPixel(x, y).ToColor();
}

// The texel index of a target coordinate (0..1 across), clamped to just outside the target while
// still a float so that a far-off or huge stamp converts safely.
int TexelIndex(float texels, int size)
{
    return static_cast<int>(std::clamp(texels, -1.0f, static_cast<float>(size)));
}
} // namespace

TextureRenderer::TextureRenderer(const Engine::Rect& rect, const TextureRendererProps& props, int textureSize)
    : rt_(std::make_shared<Engine::RenderTexture>(textureSize, textureSize, false)),
      blend_(props.BlitTexture ? props.BlitTexture
                               : TextureRendererProps::Blend(TextureRendererProps::AlphaOver)),
      rect_(rect)
{
}

Vector4 TextureRenderer::CalculateST(const Vector2& pos, float scale) const
{
    // Offset from the centre in x and y, size in z and w, both as fractions of the rectangle. For
    // a 10 by 20 rectangle centred on (5, 5), position (7.5, 5) and scale 2 give (0.25, 0, 0.2,
    // 0.1).
    const Vector2 centre = rect_.Center();
    return {(pos.x - centre.x) / rect_.width, (pos.y - centre.y) / rect_.height, scale / rect_.width,
            scale / rect_.height};
}

void TextureRenderer::Render(const std::shared_ptr<Engine::Texture2D>& texture, const Vector2& pos,
                             float scale, const Engine::Color& color)
{
    if (!rt_)
    {
        Engine::Log::Error("TextureRenderer: stamping after Dispose is ignored");
        return;
    }
    if (!texture || rect_.width == 0.0f || rect_.height == 0.0f)
    {
        Engine::Log::Error("TextureRenderer: a stamp needs a texture and a rectangle with an area");
        return;
    }
    const Vector4 st = CalculateST(pos, scale);
    // A NaN would pass through the clamp in TexelIndex, and converting it to int is undefined.
    if (!std::isfinite(st.x) || !std::isfinite(st.y) || !std::isfinite(st.z) || !std::isfinite(st.w))
    {
        Engine::Log::Error("TextureRenderer: a stamp needs a finite position and scale");
        return;
    }
    // A stamp without a positive size covers nothing and is skipped without an error.
    if (!(st.z > 0.0f) || !(st.w > 0.0f))
        return;

    Engine::Texture2D& target = *rt_->ColorTexture();
    // A stamp of the target onto itself samples what the target held before this stamp.
    std::shared_ptr<const Engine::Texture2D> source = texture;
    if (texture == rt_->ColorTexture())
        source = std::make_shared<Engine::Texture2D>(target);

    const int width = target.Width();
    const int height = target.Height();
    const Vector2 centre(0.5f + st.x, 0.5f + st.y);
    const Vector2 half(st.z * 0.5f, st.w * 0.5f);
    // Bounds are inclusive and rounded outwards. On a 100-texel target, a centre of 0.75 and a
    // half size of 0.1 span about 65 to 85.
    const int fromX = std::max(0, TexelIndex(std::floor((centre.x - half.x) * width), width));
    const int toX = std::min(width - 1, TexelIndex(std::ceil((centre.x + half.x) * width), width));
    const int fromY = std::max(0, TexelIndex(std::floor((centre.y - half.y) * height), height));
    const int toY = std::min(height - 1, TexelIndex(std::ceil((centre.y + half.y) * height), height));
    // A stamp wholly to the left ends at -1 and one wholly to the right starts at the width, so
    // the range is empty.
    if (fromX > toX || fromY > toY)
        return;

    auto& pixels = target.MutablePixels();
    for (int y = fromY; y <= toY; ++y)
    {
        // Takes the texel's middle back into the stamp's own 0..1 range. In the example above
        // texel 85 has its middle at 0.855, which gives 1.025 across, so the test drops this extra
        // texel of the rounded bounds.
        const float v = ((static_cast<float>(y) + 0.5f) / height - centre.y) / st.w + 0.5f;
        if (v < 0.0f || v > 1.0f)
            continue;
        for (int x = fromX; x <= toX; ++x)
        {
            const float u = ((static_cast<float>(x) + 0.5f) / width - centre.x) / st.z + 0.5f;
            if (u < 0.0f || u > 1.0f)
                continue;
            auto& pixel = pixels[static_cast<std::size_t>(y) * width + x];
            // The blend receives the present pixel, the stamp's sample and the tint, in that
            // order.
            pixel = Engine::Color32::From(blend_(pixel.ToColor(), Sample(*source, u, v), color));
        }
    }
    // Reports the whole box, including texels the range tests skipped; the bounds are inclusive,
    // hence the + 1.
    target.MarkDirty({fromX, fromY, toX - fromX + 1, toY - fromY + 1});
}

void TextureRenderer::Clear(const Engine::Color& background)
{
    if (!rt_)
    {
        Engine::Log::Error("TextureRenderer: clearing after Dispose is ignored");
        return;
    }
    rt_->Clear(background);
}

void TextureRenderer::Dispose()
{
    // Releases only this renderer's share: the target lives on while others hold it. Calling it
    // again does nothing.
    rt_.reset();
}

} // namespace VazeZavOzur::Textures::Renderer
