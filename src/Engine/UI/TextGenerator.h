#pragma once

#include "Engine/Core/Math.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::UI
{

class Font;

enum class TextAnchor
{
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

enum class HorizontalWrapMode
{
    Wrap,     // break lines at spaces (inside a word only when the word alone is too wide)
    Overflow, // one line per paragraph, however wide
};

enum class VerticalWrapMode
{
    Truncate, // drop the lines that do not fit
    Overflow, // draw every line, past the rectangle if need be
};

struct TextSettings
{
    int pixelSize = 16;
    Vector2 extent{0.0f}; // the rectangle, in pixels
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Overflow;
    float lineSpacing = 1.0f;
};

struct GlyphQuad
{
    char32_t codepoint = 0;
    Rect position; // pixels from the rectangle's bottom-left corner
    Rect uv;
};

struct TextLine
{
    std::u32string text; // without the spaces a wrap dropped
    float x = 0.0f;      // left edge after alignment
    float baseline = 0.0f;
    float width = 0.0f;
};

struct TextLayout
{
    std::vector<GlyphQuad> glyphs;
    std::vector<TextLine> lines;
    Vector2 size{0.0f}; // the widest line, and the height of all lines
    // Everything fits: no line dropped, no word broken, no line wider than the rectangle.
    bool fits = true;
    std::uint64_t atlasGeneration = 0;
};

// Breaks text into lines and places its glyphs.
class TextGenerator
{
public:
    static TextLayout Layout(Font& font, std::u32string_view text, const TextSettings& settings);
};

} // namespace Engine::UI
