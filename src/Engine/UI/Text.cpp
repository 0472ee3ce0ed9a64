/*
 * Turns a label's string and settings into a glyph layout, and that layout into quads for its
 * graphic. LayoutFor compares a key of its inputs with the last one and runs TextGenerator only
 * when something differs, so mesh building and layout queries share one cached result. Layout
 * works in pixels, canvas units times the canvas's scale, and the results are divided back into
 * local units. PreferredSize runs layouts of its own and leaves the cache alone.
 */
#include "Engine/UI/Text.h"

#include "Engine/Core/RectTransform.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransformUtility.h"
#include "Engine/UI/Utf8.h"

#include <cmath>
#include <limits>

namespace Engine::UI
{
namespace
{
int PixelSize(int fontSize, float pixelsPerUnit)
{
    // 40 units at 1.5 pixels per unit give 60; a scale so small that the product rounds to 0 still
    // gives 1.
    return std::max(1, static_cast<int>(std::lround(static_cast<float>(fontSize) * pixelsPerUnit)));
}
} // namespace

void Text::SetText(std::string text)
{
    if (text == text_)
        return;
    text_ = std::move(text);
    // Layouts read the decoded form while the cache key compares text_, so the two must change
    // together.
    codepoints_ = Utf8::Decode(text_);
}

std::shared_ptr<Font> Text::ResolvedFont() const
{
    return font ? font : Font::TryDefault();
}

std::shared_ptr<Texture2D> Text::MainTexture() const
{
    const auto resolved = ResolvedFont();
    return resolved ? resolved->AtlasTexture() : nullptr;
}

float Text::CanvasPixelsPerUnit() const
{
    const Canvas* canvas = GetCanvas();
    return canvas ? canvas->ScaleFactor() : 1.0f;
}

void Text::RasteriseAhead() const
{
    if (!resizeTextForBestFit)
        RasteriseAhead(text_);
}

void Text::RasteriseAhead(std::string_view characters) const
{
    // The size is rounded as in LayoutFor, so the glyphs prepared are at the size a layout without
    // best fit asks for.
    if (const auto resolved = ResolvedFont())
        resolved->RasteriseAhead(characters, PixelSize(fontSize, CanvasPixelsPerUnit()));
}

const TextLayout& Text::CurrentLayout()
{
    return LayoutFor(RectTransformUtility::LocalRect(GetRectTransform()), CanvasPixelsPerUnit());
}

const TextLayout& Text::LayoutFor(const Rect& rect, float pixelsPerUnit)
{
    const auto resolved = ResolvedFont();
    if (!resolved)
    {
        layout_ = {};
        return layout_;
    }
    const Vector2 extent = Vector2(rect.width, rect.height) * pixelsPerUnit;
    // Whatever affects the layout must be in the key, or changing it would leave the old layout
    // showing. The atlas generation belongs here because glyph uvs hold only for the atlas they
    // were read from.
    Key key{text_,
            extent,
            pixelsPerUnit,
            fontSize,
            alignment,
            horizontalOverflow,
            verticalOverflow,
            lineSpacing,
            resizeTextForBestFit,
            resizeTextMinSize,
            resizeTextMaxSize,
            resolved.get(),
            resolved->AtlasGeneration()};
    if (key == key_)
        return layout_;

    TextSettings settings{PixelSize(fontSize, pixelsPerUnit),
                          extent,
                          alignment,
                          horizontalOverflow,
                          verticalOverflow,
                          lineSpacing};
    cachedFontSize_ = fontSize;
    if (resizeTextForBestFit)
    {
        // The largest size that fits; the smallest when none does.
        int low = std::min(resizeTextMinSize, resizeTextMaxSize),
            high = std::max(resizeTextMinSize, resizeTextMaxSize);
        cachedFontSize_ = low;
        // Bisection, which relies on larger sizes being no easier to fit. Between 10 and 40 it
        // tries 25 first, then 33 if that fits or 17 if it does not.
        while (low <= high)
        {
            const int middle = (low + high) / 2;
            settings.pixelSize = PixelSize(middle, pixelsPerUnit);
            if (TextGenerator::Layout(*resolved, codepoints_, settings).fits)
                cachedFontSize_ = middle, low = middle + 1;
            else
                high = middle - 1;
        }
        settings.pixelSize = PixelSize(cachedFontSize_, pixelsPerUnit);
    }
    // Needed after best fit too, since the last size tried may not be the one chosen.
    layout_ = TextGenerator::Layout(*resolved, codepoints_, settings);
    // The layout itself may have made the atlas start over; keeping the earlier generation would
    // make the next call lay out again.
    key.atlasGeneration = layout_.atlasGeneration;
    key_ = std::move(key);
    return layout_;
}

void Text::PopulateMesh(UiMesh& mesh, const Rect& rect)
{
    const float pixelsPerUnit = CanvasScale();
    const TextLayout& layout = LayoutFor(rect, pixelsPerUnit);
    const Color32 vertexColor = VertexColor();
    const Vector2 origin = rect.Min();
    for (const GlyphQuad& glyph : layout.glyphs)
    {
        // At 2 pixels per unit, a glyph at pixel 30 starts 15 units from the rectangle's left
        // edge.
        const Vector2 min = origin + glyph.position.Min() / pixelsPerUnit;
        const Vector2 max = origin + glyph.position.Max() / pixelsPerUnit;
        mesh.AddQuad(min, max, glyph.uv.Min(), glyph.uv.Max(), vertexColor);
    }
}

float Text::PreferredSize(int axis) const
{
    const auto resolved = ResolvedFont();
    if (!resolved)
        return 0.0f;
    const float pixelsPerUnit = CanvasPixelsPerUnit();
    TextSettings settings{
        PixelSize(fontSize, pixelsPerUnit), {},         TextAnchor::UpperLeft, horizontalOverflow,
        VerticalWrapMode::Overflow,         lineSpacing};
    if (axis == 0)
    {
        settings.horizontalOverflow = HorizontalWrapMode::Overflow;
        settings.extent = {std::numeric_limits<float>::max(), 0.0f};
        return TextGenerator::Layout(*resolved, codepoints_, settings).size.x / pixelsPerUnit;
    }
    const Rect rect = RectTransformUtility::LocalRect(GetRectTransform());
    // The zero height drops nothing: vertical Overflow keeps all lines, and size.y counts them.
    settings.extent = {rect.width * pixelsPerUnit, 0.0f};
    return TextGenerator::Layout(*resolved, codepoints_, settings).size.y / pixelsPerUnit;
}

} // namespace Engine::UI
