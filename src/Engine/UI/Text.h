#pragma once

#include "Engine/UI/Font.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/ILayoutElement.h"
#include "Engine/UI/TextGenerator.h"

#include <memory>
#include <string>
#include <string_view>

namespace Engine::UI
{

// A label: UTF-8 text in a font (the UI's default font unless set), laid out in its rectangle
// and drawn from the font's glyph atlas. The glyphs are rasterised at the canvas's density
// (screen pixels per canvas unit), so text stays sharp on any screen; a local scale stretches
// them instead, so a scale animation does not re-rasterise every frame. Best fit picks the largest font size
// between the minimum and maximum at which the text fits.
class Text : public Graphic, public ILayoutElement
{
public:
    std::shared_ptr<Font> font;
    int fontSize = 40; // canvas units
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Overflow;
    float lineSpacing = 1.0f;
    bool resizeTextForBestFit = false;
    int resizeTextMinSize = 10;
    int resizeTextMaxSize = 40;

    const std::string& GetText() const { return text_; }
    void SetText(std::string text);

    // The font size the last layout used (best fit may have chosen a smaller one).
    int CachedFontSize() const { return cachedFontSize_; }
    // The layout for the rectangle as it is now, in pixels at the canvas's density.
    const TextLayout& CurrentLayout();
    // Starts rasterising this label's text at its size on the font's worker (Font::RasteriseAhead),
    // for a label that first draws a little later; best-fit labels are left to their layout.
    // Call it once the label sits in its canvas.
    void RasteriseAhead() const;
    // The same for characters (UTF-8) the label will show later (a counter's digits), so neither
    // its first showing nor a new digit rasterises in that frame.
    void RasteriseAhead(std::string_view characters) const;

    std::shared_ptr<Texture2D> MainTexture() const override;
    void PopulateMesh(UiMesh& mesh, const Rect& rect) override;

    // Width: the text on one line per paragraph; height: the lines at the current width.
    float PreferredSize(int axis) const override;

private:
    struct Key
    {
        std::string text;
        Vector2 extent{0.0f};
        float pixelsPerUnit = 0.0f;
        int fontSize = 0;
        TextAnchor alignment{};
        HorizontalWrapMode horizontal{};
        VerticalWrapMode vertical{};
        float lineSpacing = 0.0f;
        bool bestFit = false;
        int minSize = 0;
        int maxSize = 0;
        const Font* font = nullptr;
        std::uint64_t atlasGeneration = 0;
        bool operator==(const Key&) const = default;
    };

    std::shared_ptr<Font> ResolvedFont() const;
    const TextLayout& LayoutFor(const Rect& rect, float pixelsPerUnit);
    float CanvasPixelsPerUnit() const;

    std::string text_;
    std::u32string codepoints_;
    Key key_;
    TextLayout layout_;
    int cachedFontSize_ = 0;
};

} // namespace Engine::UI
