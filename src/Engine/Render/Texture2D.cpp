/*
 * Keeps a grid of 8-bit texels, converts them to and from float colours, and samples them with
 * blending. SetPixel and Fill report what they touched through MarkDirty, which grows one dirty
 * rectangle and raises the version.
 */
#include "Engine/Render/Texture2D.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Engine
{

Color32 Color32::From(const Color& c)
{
    // Rounds to the nearest step after clamping: 0.5 becomes 127.5, then 128.
    auto channel = [](float v) { return static_cast<std::uint8_t>(std::lround(Math::Clamp01(v) * 255.0f)); };
    return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

Color Color32::ToColor() const
{
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

PixelRect PixelRect::Union(const PixelRect& other) const
{
    // An empty rectangle adds no area, so its position must not stretch the result.
    if (Empty())
        return other;
    if (other.Empty())
        return *this;
    const int x0 = std::min(x, other.x);
    const int y0 = std::min(y, other.y);
    const int x1 = std::max(x + width, other.x + other.width);
    const int y1 = std::max(y + height, other.y + other.height);
    // Far edges are exclusive: {2, 3, 1, 1} and {5, 1, 1, 1} give {2, 1, 4, 3}.
    return {x0, y0, x1 - x0, y1 - y0};
}

Texture2D::Texture2D(int width, int height, Color32 fill) : width_(width), height_(height)
{
    if (width <= 0 || height <= 0)
        throw std::invalid_argument("Texture2D size must be positive, got " + std::to_string(width) + "x" +
                                    std::to_string(height));
    // Widened before multiplying, so a large size can't overflow int.
    pixels_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), fill);
    MarkAllDirty();
}

void Texture2D::SetPixel(int x, int y, Color32 c)
{
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return;
    pixels_[Index(x, y)] = c;
    MarkDirty({x, y, 1, 1});
}

Color Texture2D::GetPixelBilinear(float u, float v) const
{
    auto wrapCoord = [this](int i, int size)
    {
        // The remainder of a negative index is negative: for size 4, -1 gives -1, then 3.
        if (wrap == WrapMode::Repeat)
            return ((i % size) + size) % size;
        return std::clamp(i, 0, size - 1);
    };
    // Texel centres lie at half steps: with width 4, u = 0.5 gives 1.5, an even blend of texels 1
    // and 2.
    const float fx = u * static_cast<float>(width_) - 0.5f;
    const float fy = v * static_cast<float>(height_) - 0.5f;
    // Floor, not truncation, keeps the weights in range below zero: -0.5 gives texel -1 and weight
    // 0.5.
    const int x0 = static_cast<int>(std::floor(fx));
    const int y0 = static_cast<int>(std::floor(fy));
    const float tx = fx - static_cast<float>(x0);
    const float ty = fy - static_cast<float>(y0);
    auto at = [&](int x, int y)
    { return pixels_[Index(wrapCoord(x, width_), wrapCoord(y, height_))].ToColor(); };
    auto mix = [](const Color& a, const Color& b, float t)
    {
        return Color(Math::Lerp(a.r, b.r, t), Math::Lerp(a.g, b.g, t), Math::Lerp(a.b, b.b, t),
                     Math::Lerp(a.a, b.a, t));
    };
    return mix(mix(at(x0, y0), at(x0 + 1, y0), tx), mix(at(x0, y0 + 1), at(x0 + 1, y0 + 1), tx), ty);
}

void Texture2D::Fill(Color32 c)
{
    std::fill(pixels_.begin(), pixels_.end(), c);
    MarkAllDirty();
}

void Texture2D::MarkDirty(const PixelRect& rect)
{
    dirty_ = dirty_.Union(rect);
    ++version_;
}

void Texture2D::MarkAllDirty()
{
    MarkDirty({0, 0, width_, height_});
}

} // namespace Engine
