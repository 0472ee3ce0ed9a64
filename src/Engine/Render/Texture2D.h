#pragma once

#include "Engine/Core/Math.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Engine
{

struct Color32
{
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    friend bool operator==(const Color32&, const Color32&) = default;
    static Color32 From(const Color& c);
    Color ToColor() const;
};

enum class FilterMode
{
    Point,
    Bilinear,
};

enum class WrapMode
{
    Clamp,
    Repeat,
};

struct PixelRect
{
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool Empty() const { return width <= 0 || height <= 0; }
    // The smallest rectangle holding both.
    PixelRect Union(const PixelRect& other) const;
};

// An RGBA8 image kept on the CPU. Rows run bottom to top (texture coordinates with v up).
// Changed areas are tracked so renderers upload only the dirty rectangle.
class Texture2D
{
public:
    Texture2D(int width, int height, Color32 fill = {255, 255, 255, 255});

    std::string name;
    FilterMode filter = FilterMode::Bilinear;
    WrapMode wrap = WrapMode::Clamp;

    int Width() const { return width_; }
    int Height() const { return height_; }
    Color32 GetPixel(int x, int y) const { return pixels_[Index(x, y)]; }
    void SetPixel(int x, int y, Color32 c);
    // Bilinear sample at texture coordinates in [0, 1].
    Color GetPixelBilinear(float u, float v) const;
    void Fill(Color32 c);

    const std::vector<Color32>& Pixels() const { return pixels_; }
    // Direct access for bulk writers; they report what they touched with MarkDirty.
    std::vector<Color32>& MutablePixels() { return pixels_; }
    void MarkDirty(const PixelRect& rect);
    void MarkAllDirty();
    const PixelRect& DirtyRect() const { return dirty_; }
    void ClearDirty() { dirty_ = {}; }
    std::uint64_t Version() const { return version_; }

private:
    std::size_t Index(int x, int y) const
    {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x);
    }

    int width_;
    int height_;
    std::vector<Color32> pixels_;
    PixelRect dirty_;
    std::uint64_t version_ = 1;
};

} // namespace Engine
