#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Render/Texture2D.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace Engine::UI
{

// One texture that glyph bitmaps are packed into, row by row (white, with the coverage in
// alpha). When it is full it starts over empty, twice as tall while it may still grow, and
// its generation changes: every place handed out before is then stale.
class GlyphAtlas
{
public:
    explicit GlyphAtlas(int width = 1024, int height = 512, int maxHeight = 4096);

    // Copies an 8-bit coverage bitmap (rows top to bottom, as rasterisers give them) into the
    // atlas; the place in texture pixels, or nothing when it does not fit even after a reset.
    std::optional<PixelRect> Add(int width, int height, const unsigned char* coverage, int pitch);

    const std::shared_ptr<Texture2D>& Texture() const { return texture_; }
    std::uint64_t Generation() const { return generation_; }

private:
    std::optional<PixelRect> Place(int width, int height);
    void Reset(int height);

    std::shared_ptr<Texture2D> texture_;
    int maxHeight_;
    int penX_ = 0;
    int penY_ = 0;
    int rowHeight_ = 0;
    std::uint64_t generation_ = 1;
};

} // namespace Engine::UI
