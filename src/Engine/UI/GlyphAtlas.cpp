#include "Engine/UI/GlyphAtlas.h"

#include <algorithm>

namespace Engine::UI
{
namespace
{
// An empty texel on every side of every glyph, the atlas's edges included, so bilinear filtering
// reads the same transparent border wherever a glyph was packed.
constexpr int Padding = 1;
} // namespace

GlyphAtlas::GlyphAtlas(int width, int height, int maxHeight) : maxHeight_(std::max(maxHeight, height))
{
    texture_ = std::make_shared<Texture2D>(width, height, Color32{255, 255, 255, 0});
    texture_->name = "GlyphAtlas";
    penX_ = penY_ = Padding;
}

void GlyphAtlas::Reset(int height)
{
    const int width = texture_->Width();
    texture_ = std::make_shared<Texture2D>(width, height, Color32{255, 255, 255, 0});
    texture_->name = "GlyphAtlas";
    penX_ = penY_ = Padding;
    rowHeight_ = 0;
    ++generation_;
}

std::optional<PixelRect> GlyphAtlas::Place(int width, int height)
{
    const int w = width + Padding, h = height + Padding;
    if (Padding + w > texture_->Width())
        return std::nullopt;
    if (penX_ + w > texture_->Width())
    {
        penX_ = Padding;
        penY_ += rowHeight_;
        rowHeight_ = 0;
    }
    if (penY_ + h > texture_->Height())
        return std::nullopt;
    const PixelRect place{penX_, penY_, width, height};
    penX_ += w;
    rowHeight_ = std::max(rowHeight_, h);
    return place;
}

std::optional<PixelRect> GlyphAtlas::Add(int width, int height, const unsigned char* coverage, int pitch)
{
    // A bitmap larger than the atlas can ever be is refused without throwing the others out.
    if (width + 2 * Padding > texture_->Width() || height + 2 * Padding > maxHeight_)
        return std::nullopt;
    std::optional<PixelRect> place = Place(width, height);
    if (!place)
    {
        Reset(std::min(texture_->Height() * 2, maxHeight_));
        place = Place(width, height);
        if (!place)
            return std::nullopt;
    }
    auto& pixels = texture_->MutablePixels();
    const auto stride = static_cast<std::size_t>(texture_->Width());
    for (int row = 0; row < height; ++row)
    {
        // The texture's rows run bottom to top.
        const auto y = static_cast<std::size_t>(place->y + height - 1 - row);
        const unsigned char* source = coverage + static_cast<std::ptrdiff_t>(row) * pitch;
        for (int column = 0; column < width; ++column)
            pixels[y * stride + static_cast<std::size_t>(place->x + column)].a = source[column];
    }
    texture_->MarkDirty(*place);
    return place;
}

} // namespace Engine::UI
