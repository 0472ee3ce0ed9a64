/*
 * Breaks text into lines and places a quad for each glyph that has a visible size. Layout splits
 * the text at newlines, Breaker wraps each paragraph by Measurer's widths, and the lines are then
 * cut to the height if asked, aligned, and turned into positions and atlas coordinates. Measuring
 * and placing add up the same kerning and advances, so wrapping agrees with what is drawn. Using
 * the font can make its atlas start over, so a pass that sees the generation change is repeated
 * once.
 */
#include "Engine/UI/TextGenerator.h"

#include "Engine/UI/Font.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine::UI
{
namespace
{
// Computes widths at one pixel size. Widths are built up from earlier ones where possible, so
// wrapping does not measure a whole line again for each word.
struct Measurer
{
    Font& font;
    int pixelSize;

    // The width of a run of the given width grown by c; `previous` is the run's last
    // character, 0 for an empty run.
    float Grow(float width, char32_t previous, char32_t c) const
    {
        if (previous)
            width += font.Kerning(previous, c, pixelSize);
        return width + font.GetGlyph(c, pixelSize).advance;
    }

    float Width(std::u32string_view text) const
    {
        float width = 0.0f;
        for (std::size_t i = 0; i < text.size(); ++i)
            width = Grow(width, i > 0 ? text[i - 1] : 0, text[i]);
        return width;
    }

    // The width of a followed by b, from the widths of both.
    float Joined(std::u32string_view a, float widthA, std::u32string_view b, float widthB) const
    {
        if (a.empty() || b.empty())
            return widthA + widthB;
        // Only the pair where the runs meet is new: widths 30 and 20 with a kerning of -1 give 49.
        return widthA + font.Kerning(a.back(), b.front(), pixelSize) + widthB;
    }
};

std::u32string_view TrimEnd(std::u32string_view s)
{
    while (!s.empty() && s.back() == U' ')
        s.remove_suffix(1);
    return s;
}

// Gathers the finished lines of the paragraphs given to it, in order. Once a word has been split,
// brokeWord stays set and the whole layout counts as not fitting.
struct Breaker
{
    const Measurer& measure;
    float maxWidth;
    bool wrap;
    std::vector<std::u32string> lines;
    bool brokeWord = false;

    // Splits an over-wide word into pieces that fit, at least one character each, and keeps
    // the rest in `line`; returns the rest's width. One pass, so a long unbroken string (a
    // pasted link) costs in proportion to its length.
    float BreakWord(std::u32string& line)
    {
        std::size_t start = 0;
        float width = 0.0f;
        for (std::size_t i = 0; i < line.size(); ++i)
        {
            const float next = measure.Grow(width, i > start ? line[i - 1] : 0, line[i]);
            // The first character of a piece is taken even when it is too wide, so each piece
            // makes progress. With a limit of 25 and unkerned advances of 10, "abcde" yields the
            // lines "ab" and "cd", and "e" stays in the line with width 10.
            if (i > start && next > maxWidth)
            {
                lines.emplace_back(line, start, i - start);
                brokeWord = true;
                start = i;
                // The character starts a new piece, so it has no kerning with the one before.
                width = measure.Grow(0.0f, 0, line[i]);
            }
            else
                width = next;
        }
        line.erase(0, start);
        // The next word may still join the rest on its line, so the caller needs this width.
        return width;
    }

    void Paragraph(std::u32string_view text)
    {
        if (!wrap)
        {
            lines.emplace_back(text);
            return;
        }
        std::u32string line;
        float lineWidth = 0.0f;
        std::size_t i = 0;
        while (i < text.size())
        {
            // The spaces before a word, then the word.
            std::size_t wordStart = i;
            while (wordStart < text.size() && text[wordStart] == U' ')
                ++wordStart;
            std::size_t wordEnd = wordStart;
            while (wordEnd < text.size() && text[wordEnd] != U' ')
                ++wordEnd;
            const std::u32string_view piece = text.substr(i, wordEnd - i);
            const std::u32string_view word = text.substr(wordStart, wordEnd - wordStart);
            i = wordEnd;

            const float pieceWidth = measure.Width(piece);
            const float joined = measure.Joined(line, lineWidth, piece, pieceWidth);
            // An empty line takes the piece whatever its width, which keeps a paragraph's leading
            // spaces; BreakWord deals with any excess below.
            if (line.empty() || word.empty() || joined <= maxWidth)
            {
                line += piece;
                lineWidth = joined;
            }
            else
            {
                lines.emplace_back(TrimEnd(line));
                // Only the word moves on; the spaces before it vanish at the wrap.
                line = std::u32string(word);
                lineWidth = measure.Width(line);
            }
            // Spaces at the end of a paragraph may hang past the edge: they draw nothing.
            if (lineWidth > maxWidth && !word.empty())
                lineWidth = BreakWord(line);
        }
        // Runs for an empty paragraph too, so two newlines in a row leave a blank line and an
        // empty text still has one line.
        lines.push_back(line);
    }
};

// In an extent of 100, a line of width 60 starts at 0, 20 or 40. A centred line wider than the
// extent gets a negative start and spills equally on both sides.
float AlignX(TextAnchor anchor, float extent, float width)
{
    switch (anchor)
    {
    case TextAnchor::UpperCenter:
    case TextAnchor::MiddleCenter:
    case TextAnchor::LowerCenter:
        return (extent - width) * 0.5f;
    case TextAnchor::UpperRight:
    case TextAnchor::MiddleRight:
    case TextAnchor::LowerRight:
        return extent - width;
    default:
        return 0.0f;
    }
}

// The top edge of the text block, with y up from the rectangle's bottom. A block 40 high in an
// extent of 100 has its top at 100, 70 or 40 for upper, middle and lower anchors.
float BlockTop(TextAnchor anchor, float extent, float height)
{
    switch (anchor)
    {
    case TextAnchor::MiddleLeft:
    case TextAnchor::MiddleCenter:
    case TextAnchor::MiddleRight:
        return extent - (extent - height) * 0.5f;
    case TextAnchor::LowerLeft:
    case TextAnchor::LowerCenter:
    case TextAnchor::LowerRight:
        return height;
    default:
        return extent;
    }
}
} // namespace

TextLayout TextGenerator::Layout(Font& font, std::u32string_view text, const TextSettings& settings)
{
    const int pixelSize = std::clamp(settings.pixelSize, 1, 1024);
    for (int attempt = 0;; ++attempt)
    {
        // Read before any measuring, because measuring already fetches glyphs from the font.
        const std::uint64_t generation = font.AtlasGeneration();
        const Measurer measure{font, pixelSize};
        const bool wrap = settings.horizontalOverflow == HorizontalWrapMode::Wrap;
        Breaker breaker{measure,
                        wrap ? std::max(settings.extent.x, 0.0f) : std::numeric_limits<float>::infinity(),
                        wrap,
                        {},
                        false};
        std::size_t start = 0;
        while (true)
        {
            // After a final newline, start equals the text's size, where substr is still valid and
            // gives an empty last line.
            const std::size_t end = text.find(U'\n', start);
            breaker.Paragraph(text.substr(start, end == std::u32string_view::npos ? std::u32string_view::npos
                                                                                  : end - start));
            if (end == std::u32string_view::npos)
                break;
            start = end + 1;
        }

        TextLayout layout;
        const Font::Metrics metrics = font.GetMetrics(pixelSize);
        const float lineHeight = std::round(metrics.lineHeight * settings.lineSpacing);
        const float glyphHeight = metrics.ascender - metrics.descender;
        // The first line counts its glyph height and each further one adds the line spacing: with
        // 20 and 24, three lines take 20 + 48 = 68.
        auto blockHeight = [&](std::size_t lines)
        { return lines == 0 ? 0.0f : glyphHeight + lineHeight * static_cast<float>(lines - 1); };
        std::size_t kept = breaker.lines.size();
        // Drops lines from the end, possibly all of them; the half pixel absorbs rounding. With an
        // extent of 50, those three lines become two, 44 high.
        if (settings.verticalOverflow == VerticalWrapMode::Truncate)
            while (kept > 0 && blockHeight(kept) > settings.extent.y + 0.5f)
                --kept;
        // Height counts in Overflow mode as well, where the lines are drawn but do not fit. Best
        // fit in Text searches on this flag.
        layout.fits = !breaker.brokeWord && kept == breaker.lines.size() &&
                      blockHeight(kept) <= settings.extent.y + 0.5f;

        const float height = blockHeight(kept);
        const float top = std::round(BlockTop(settings.alignment, settings.extent.y, height));
        const Vector2 atlasSize{static_cast<float>(font.AtlasTexture()->Width()),
                                static_cast<float>(font.AtlasTexture()->Height())};
        for (std::size_t l = 0; l < kept; ++l)
        {
            TextLine line;
            line.text = std::move(breaker.lines[l]);
            // Trailing spaces stay in the text but not in its width, so they do not shift centred
            // or right-aligned lines.
            line.width = measure.Width(TrimEnd(line.text));
            line.x = std::round(AlignX(settings.alignment, settings.extent.x, line.width));
            // Top, ascender and line height are all rounded, so baselines fall on whole pixels.
            line.baseline = top - std::round(metrics.ascender) - lineHeight * static_cast<float>(l);
            // Catches what breaking cannot cure: unwrapped lines, and a single character wider
            // than the rectangle.
            if (line.width > settings.extent.x + 0.5f)
                layout.fits = false;
            float pen = line.x;
            for (std::size_t i = 0; i < line.text.size(); ++i)
            {
                const char32_t c = line.text[i];
                if (i > 0)
                    pen += font.Kerning(line.text[i - 1], c, pixelSize);
                const Font::Glyph glyph = font.GetGlyph(c, pixelSize);
                if (glyph.size.x > 0)
                {
                    // Only the drawn position is rounded; the pen keeps its fraction, so errors do
                    // not add up. With advances of 10.4 and no bearing, glyphs land at 0, 10, 21
                    // and 31.
                    const Rect position{std::round(pen + glyph.bearing.x),
                                        line.baseline + glyph.bearing.y - static_cast<float>(glyph.size.y),
                                        static_cast<float>(glyph.size.x), static_cast<float>(glyph.size.y)};
                    const Rect uv{static_cast<float>(glyph.place.x) / atlasSize.x,
                                  static_cast<float>(glyph.place.y) / atlasSize.y,
                                  static_cast<float>(glyph.place.width) / atlasSize.x,
                                  static_cast<float>(glyph.place.height) / atlasSize.y};
                    layout.glyphs.push_back({c, position, uv});
                }
                pen += glyph.advance;
            }
            layout.size.x = std::max(layout.size.x, line.width);
            layout.lines.push_back(std::move(line));
        }
        layout.size.y = height;
        layout.atlasGeneration = font.AtlasGeneration();
        // An atlas that started over during the layout made the earlier places stale.
        if (layout.atlasGeneration == generation || attempt > 0)
            return layout;
    }
}

} // namespace Engine::UI
