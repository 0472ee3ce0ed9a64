#pragma once

#include "Engine/Core/Math.h"
#include "Engine/UI/GlyphAtlas.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

namespace Engine::UI
{

// A font file opened with FreeType. Glyphs are rasterised on demand at whole pixel sizes into
// the font's glyph atlas. All sizes and positions are in pixels, y up from the baseline.
class Font
{
public:
    struct Glyph
    {
        float advance = 0.0f;
        Vector2 bearing{0.0f}; // from the pen on the baseline to the bitmap's top-left corner
        Vector2Int size{0};    // bitmap size; zero for blanks
        PixelRect place;       // in the atlas, when size is not zero
    };

    struct Metrics
    {
        float ascender = 0.0f;  // above the baseline
        float descender = 0.0f; // below the baseline, negative
        float lineHeight = 0.0f;
    };

    // Throws a clear error when the file is missing or is not a font FreeType can read.
    static std::shared_ptr<Font> Load(const std::string& path);

    // The UI's font: the file named by "fontPath" in the UiSettings settings asset, else the
    // system's DejaVu Sans. Loaded once. Throws the load error; call it at start-up so a
    // missing font is reported before anything is drawn.
    static std::shared_ptr<Font> Default();
    // The same, but null on failure; the error is logged the first time only.
    static std::shared_ptr<Font> TryDefault();
    static std::string DefaultPath();
    // Overrides the settings and system path for the next Default() (tests); forgets a loaded font.
    static void SetDefaultPath(std::string path);

    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // The glyph for a code point; characters the font lacks give its missing-glyph box.
    Glyph GetGlyph(char32_t codepoint, int pixelSize);
    float Kerning(char32_t left, char32_t right, int pixelSize);
    Metrics GetMetrics(int pixelSize);
    bool HasCharacter(char32_t codepoint) const;
    // Starts rasterising the characters (UTF-8) at the size on the font's own worker thread,
    // which reads the font file with a FreeType face of its own. A bitmap joins the atlas only
    // when GetGlyph first asks for it (one not started by then is rasterised there), so the
    // atlas fills in the same order, with the same bytes, as without it.
    void RasteriseAhead(std::string_view characters, int pixelSize);

    const std::shared_ptr<Texture2D>& AtlasTexture() const { return atlas_.Texture(); }
    // Changes whenever the atlas started over; glyph places from before are then stale.
    std::uint64_t AtlasGeneration() const { return atlas_.Generation(); }

private:
    struct Library;
    class Rasteriser;
    Font();
    void UseSize(int pixelSize);

    std::shared_ptr<Library> library_;
    void* face_ = nullptr; // FT_Face
    std::string path_;
    // Started by the first RasteriseAhead; `ahead_` holds the keys handed to it and not taken.
    std::unique_ptr<Rasteriser> rasteriser_;
    std::unordered_set<std::uint64_t> ahead_;
    int currentSize_ = 0;
    GlyphAtlas atlas_;
    std::unordered_map<std::uint64_t, Glyph> glyphs_;
    std::unordered_map<int, Metrics> metrics_;
    std::uint64_t glyphsGeneration_ = 0;
};

} // namespace Engine::UI
