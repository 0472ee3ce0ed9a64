/*
 * Tests text from bytes to pixels: UTF-8 is decoded to code points, laid out into lines and glyph
 * quads, and drawn by a Text component from the atlas that holds its font's rasterised glyphs. The
 * layout tests call the generator directly; the component tests run a canvas. The default font
 * path and the assets path are shared by the whole process, so the tests that change them put them
 * back before they end.
 */
#include "Engine/Core/Resources.h"
#include "Engine/UI/Font.h"
#include "Engine/UI/GlyphAtlas.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/TextGenerator.h"
#include "Engine/UI/UiSystem.h"
#include "Engine/UI/Utf8.h"
#include "Support/LogCapture.h"
#include "UiFixture.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <tuple>
#include <unistd.h>

using namespace Engine;
using namespace Engine::UI;

// A malformed sequence becomes one replacement character, not one for each byte, and the byte that
// breaks it off is still decoded: E2 82 followed by "a" gives the replacement and then "a".
TEST(Utf8, DecodesEveryLengthAndReplacesMalformedSequences)
{
    struct Case
    {
        const char* what;
        std::string bytes;
        std::u32string expected;
    };
    const char32_t bad = Utf8::Replacement;
    // Some literals are split after an escape because \x takes in every hex digit that follows, so
    // "\x80b" would be a single escape.
    const Case cases[] = {
        {"ascii", "Ab1", U"Ab1"},
        {"two bytes", "\xC3\xA9", U"\u00E9"},
        {"three bytes", "\xE2\x82\xAC", U"\u20AC"},
        {"four bytes", "\xF0\x9F\x98\x80", U"\U0001F600"},
        {"stray continuation",
         "a\x80"
         "b",
         {U'a', bad, U'b'}},
        {"truncated, then ascii",
         "\xE2\x82"
         "a",
         {bad, U'a'}},
        {"truncated at the end", "a\xF0\x9F", {U'a', bad}},
        {"overlong", "\xC0\xAF", {bad}},
        {"surrogate", "\xED\xA0\x80", {bad}},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", {bad}},
        {"invalid lead byte",
         "\xFF"
         "x",
         {bad, U'x'}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Utf8::Decode(c.bytes), c.expected) << c.what;
}

// Runs the generator on the default font at one size, with limits measured from real text, so the
// tests hold no font widths of their own.
class TextLayoutTest : public ::testing::Test
{
protected:
    static constexpr int Size = 20;

    // With Overflow a text without newlines stays on one line, so the width of the layout is the
    // width of the text.
    float Width(std::u32string_view text)
    {
        TextSettings settings;
        settings.pixelSize = Size;
        settings.horizontalOverflow = HorizontalWrapMode::Overflow;
        return TextGenerator::Layout(*font, text, settings).size.x;
    }

    TextLayout Layout(std::u32string_view text, Vector2 extent, TextAnchor anchor = TextAnchor::UpperLeft,
                      HorizontalWrapMode wrap = HorizontalWrapMode::Wrap,
                      VerticalWrapMode vertical = VerticalWrapMode::Overflow)
    {
        return TextGenerator::Layout(*font, text, {Size, extent, anchor, wrap, vertical, 1.0f});
    }

    static std::vector<std::u32string> Lines(const TextLayout& layout)
    {
        std::vector<std::u32string> lines;
        for (const TextLine& line : layout.lines)
            lines.push_back(line.text);
        return lines;
    }

    std::shared_ptr<Font> font = Font::Default();
};

TEST_F(TextLayoutTest, WrapsAtSpacesAndBreaksOnlyWordsThatCannotFit)
{
    using Lines_ = std::vector<std::u32string>;
    const float twoWords = Width(U"one two");
    EXPECT_EQ(Lines(Layout(U"one two three", {twoWords + 1, 500})), (Lines_{U"one two", U"three"}));
    // One pixel less than the first two words need, and "two three" is too wide as well, so each
    // word gets a line.
    EXPECT_EQ(Lines(Layout(U"one two three", {twoWords - 1, 500})), (Lines_{U"one", U"two", U"three"}));
    EXPECT_EQ(Lines(Layout(U"one   two", {Width(U"one") + 2, 500})), (Lines_{U"one", U"two"}))
        << "the spaces at a wrap are dropped";
    EXPECT_EQ(Lines(Layout(U"a\n\nb", {500, 500})), (Lines_{U"a", U"", U"b"}));
    const TextLayout trailing = Layout(U"one two  ", {twoWords + 1, 500});
    EXPECT_EQ(Lines(trailing), (Lines_{U"one two  "})) << "spaces at the end hang past the edge";
    EXPECT_TRUE(trailing.fits);

    // Half a pixel of slack takes four letters but not five. The word has no space to break at, so
    // it is cut between letters, and fits is false although each piece is within the width.
    const TextLayout broken = Layout(U"abcdefghij", {Width(U"abcd") + 0.5f, 500});
    EXPECT_EQ(Lines(broken), (Lines_{U"abcd", U"efgh", U"ij"}));
    EXPECT_FALSE(broken.fits);

    const TextLayout overflow =
        Layout(U"one two three", {twoWords, 500}, TextAnchor::UpperLeft, HorizontalWrapMode::Overflow);
    EXPECT_EQ(overflow.lines.size(), 1u);
    EXPECT_FALSE(overflow.fits);

    // Every line fits the width it was given.
    const TextLayout paragraph =
        Layout(U"the quick brown fox jumps over the lazy dog", {Width(U"quick brown"), 500});
    for (const TextLine& line : paragraph.lines)
        EXPECT_LE(line.width, Width(U"quick brown") + 0.01f);
    EXPECT_TRUE(paragraph.fits);
}

TEST_F(TextLayoutTest, AlignsLinesInTheirRectangle)
{
    const Vector2 extent{400, 300};
    const float width = Width(U"Hi");
    const Font::Metrics metrics = font->GetMetrics(Size);
    const float lineHeight = std::round(metrics.lineHeight);
    // Two lines: the ascender of the first, one step between baselines, and the descender of the
    // last, which counts as negative. With 18, -5 and a step of 23 that is 18 + 5 + 23 = 46.
    const float blockHeight = metrics.ascender - metrics.descender + lineHeight;
    struct Case
    {
        TextAnchor anchor;
        float x;
        float firstBaseline;
    };
    // y grows upwards, so the first baseline lies one ascender below the top: 300 - 18 = 282 with
    // those numbers.
    const float upper = extent.y - std::round(metrics.ascender);
    // Half the free height stays above the block: 300 - (300 - 46) / 2 = 173, less 18 gives 155.
    // Rounding keeps the baseline on a whole pixel.
    const float middle =
        std::round(extent.y - (extent.y - blockHeight) * 0.5f) - std::round(metrics.ascender);
    // The block stands on the bottom edge: the first baseline is 46 - 18 = 28 and the second 28 -
    // 23 = 5, which leaves the 5 of the descender.
    const float lower = std::round(blockHeight) - std::round(metrics.ascender);
    const Case cases[] = {
        {TextAnchor::UpperLeft, 0, upper},
        {TextAnchor::UpperCenter, std::round((extent.x - width) / 2), upper},
        {TextAnchor::MiddleRight, std::round(extent.x - width), middle},
        {TextAnchor::LowerLeft, 0, lower},
    };
    for (const Case& c : cases)
    {
        const TextLayout layout = Layout(U"Hi\nHi", extent, c.anchor);
        ASSERT_EQ(layout.lines.size(), 2u);
        EXPECT_FLOAT_EQ(layout.lines[0].x, c.x) << static_cast<int>(c.anchor);
        EXPECT_FLOAT_EQ(layout.lines[0].baseline, c.firstBaseline) << static_cast<int>(c.anchor);
        EXPECT_FLOAT_EQ(layout.lines[1].baseline, c.firstBaseline - lineHeight) << static_cast<int>(c.anchor);
    }
    // The glyphs sit on their baseline inside the line: "H" rises from it.
    const TextLayout layout = Layout(U"H", extent);
    ASSERT_EQ(layout.glyphs.size(), 1u);
    EXPECT_FLOAT_EQ(layout.glyphs[0].position.y, layout.lines[0].baseline);
}

TEST_F(TextLayoutTest, MultiByteTextGivesOneGlyphPerCharacter)
{
    // 16 bytes become 10 characters, and the two spaces leave 8 quads.
    const std::u32string text = Utf8::Decode("Grüße €5 ✓");
    const TextLayout layout = Layout(text, {1000, 100});
    std::u32string drawn;
    for (const GlyphQuad& glyph : layout.glyphs)
        drawn.push_back(glyph.codepoint);
    EXPECT_EQ(drawn, U"Grüße€5✓") << "one quad per visible character, none for spaces";
    for (const GlyphQuad& glyph : layout.glyphs)
    {
        EXPECT_GT(glyph.position.width, 0.0f);
        EXPECT_GT(glyph.uv.width, 0.0f);
    }
    // A character the font lacks draws its missing-glyph box rather than nothing.
    EXPECT_FALSE(font->HasCharacter(U'\u4E2D'));
    EXPECT_EQ(Layout(U"\u4E2D", {100, 100}).glyphs.size(), 1u);
}

TEST_F(TextLayoutTest, TruncateDropsTheLinesThatDoNotFit)
{
    const float lineHeight = std::round(font->GetMetrics(Size).lineHeight);
    // 2.2 line heights hold two lines; the third is left out whole, and fits is false because text
    // was lost.
    const TextLayout layout = Layout(U"a\nb\nc", {100, lineHeight * 2.2f}, TextAnchor::UpperLeft,
                                     HorizontalWrapMode::Wrap, VerticalWrapMode::Truncate);
    EXPECT_EQ(Lines(layout), (std::vector<std::u32string>{U"a", U"b"}));
    EXPECT_FALSE(layout.fits);
}

using TextComponent = UiTest::UiFixture;

TEST_F(TextComponent, BestFitShrinksTheFontUntilTheTextFits)
{
    Canvas& canvas = MakeCanvas();
    auto& text = Element("Label", canvas, {0, 0}, {300, 120}).AddComponent<Text>();
    text.SetText("A rather long sentence that needs several lines");
    text.resizeTextForBestFit = true;
    text.resizeTextMinSize = 10;
    text.resizeTextMaxSize = 80;
    // The layout settles the font size, so it is asked for before CachedFontSize is read.
    const TextLayout& small = text.CurrentLayout();
    EXPECT_LT(text.CachedFontSize(), 80);
    EXPECT_GE(text.CachedFontSize(), 10);
    EXPECT_TRUE(small.fits);

    text.SetText("Ok");
    // Called for its effect: the new text is laid out, and the size is chosen afresh up to the
    // maximum instead of staying at the shrunken one.
    text.CurrentLayout();
    EXPECT_EQ(text.CachedFontSize(), 80);
}

TEST_F(TextComponent, DrawsItsGlyphsFromTheAtlasInsideItsRectangle)
{
    Canvas& canvas = MakeCanvas();
    auto& text = Element("Label", canvas, {0, 0}, {600, 200}).AddComponent<Text>();
    text.SetText("Héllo wörld");
    text.alignment = TextAnchor::MiddleCenter;
    text.color = {1, 0, 0, 1};
    Step();
    UiDrawList list;
    UiDrawList::Collect(list);
    ASSERT_EQ(list.commands.size(), 1u);
    EXPECT_EQ(list.commands[0].texture, Font::Default()->AtlasTexture());
    EXPECT_EQ(list.commands[0].indexCount, 10u * 6u) << "ten visible characters";
    // Canvas units are half a pixel: the rectangle is 300 x 100 pixels around the centre; the
    // glyphs were rasterised at 20 pixels.
    for (const UiVertex& v : list.vertices)
    {
        // The screen centre is (270, 480), so the limits are 270 - 150 and 270 + 150 across, 480 -
        // 50 and 480 + 50 up.
        EXPECT_GE(v.position.x, 120.0f);
        EXPECT_LE(v.position.x, 420.0f);
        EXPECT_GE(v.position.y, 430.0f);
        EXPECT_LE(v.position.y, 530.0f);
        EXPECT_EQ(v.color, (Color32{255, 0, 0, 255}));
    }
    EXPECT_EQ(text.CurrentLayout().lines.size(), 1u);
}

TEST(GlyphAtlasTest, StartsOverTallerWhenFullButNotForABitmapThatCanNeverFit)
{
    GlyphAtlas atlas(32, 16, 32);
    const std::vector<unsigned char> coverage(40 * 40, 255);
    const auto first = atlas.Add(10, 10, coverage.data(), 10);
    ASSERT_TRUE(first);
    const auto texture = atlas.Texture();
    EXPECT_FALSE(atlas.Add(40, 4, coverage.data(), 40)) << "wider than the atlas";
    EXPECT_FALSE(atlas.Add(4, 40, coverage.data(), 4)) << "taller than it may grow";
    // A refused bitmap must not clear the atlas: the generation, the texture and the first glyph's
    // pixels are as before.
    EXPECT_EQ(atlas.Generation(), 1u) << "the glyphs placed before stay valid";
    EXPECT_EQ(atlas.Texture().get(), texture.get());
    EXPECT_EQ(texture->GetPixel(first->x, first->y).a, 255);

    ASSERT_TRUE(atlas.Add(10, 10, coverage.data(), 10)); // the rest of the first row
    // Three glyphs side by side need 30 texels and at least 4 empty columns, 34 of 32; a second
    // row needs 20 and 3 empty rows, 23 of 16. So the atlas empties itself, grows to a height of
    // 32 and counts a new generation.
    EXPECT_TRUE(atlas.Add(10, 10, coverage.data(), 10)) << "no room left: starts over";
    EXPECT_EQ(atlas.Generation(), 2u);
    EXPECT_EQ(atlas.Texture()->Height(), 32);
}

TEST(GlyphAtlasTest, EveryGlyphHasATransparentBorderInsideTheTexture)
{
    // Filtering reads one texel past a glyph's edge; that texel must be empty wherever the glyph
    // landed, or text looks different depending on what was rasterised before it.
    GlyphAtlas atlas(24, 16, 16);
    const std::vector<unsigned char> coverage(6 * 6, 255);
    // Four glyphs in one row would take 24 texels and 5 empty columns, 29 of 24, so the run also
    // covers a glyph placed off the first row.
    for (int i = 0; i < 4; ++i)
    {
        const auto place = atlas.Add(6, 6, coverage.data(), 6);
        ASSERT_TRUE(place);
        // Fetched anew after each Add, which may have replaced the texture.
        const auto& texture = *atlas.Texture();
        // These limits come first because the loops read one texel outside the glyph on each side,
        // which must still be in the texture.
        ASSERT_GE(place->x, 1);
        ASSERT_GE(place->y, 1);
        ASSERT_LE(place->x + place->width + 1, texture.Width());
        ASSERT_LE(place->y + place->height + 1, texture.Height());
        // Runs from one column left of the glyph to one right of it, so the corners are covered
        // here and the next loop needs only the glyph's own rows.
        for (int x = place->x - 1; x <= place->x + place->width; ++x)
        {
            EXPECT_EQ(texture.GetPixel(x, place->y - 1).a, 0) << "glyph " << i << ", below, x " << x;
            EXPECT_EQ(texture.GetPixel(x, place->y + place->height).a, 0)
                << "glyph " << i << ", above, x " << x;
        }
        for (int y = place->y; y < place->y + place->height; ++y)
        {
            EXPECT_EQ(texture.GetPixel(place->x - 1, y).a, 0) << "glyph " << i << ", left, y " << y;
            EXPECT_EQ(texture.GetPixel(place->x + place->width, y).a, 0)
                << "glyph " << i << ", right, y " << y;
        }
    }
}

TEST(FontFile, AMissingFontIsAClearError)
{
    try
    {
        Font::Load("/no/such/font.ttf");
        FAIL() << "no error";
    }
    catch (const std::runtime_error& e)
    {
        EXPECT_NE(std::string(e.what()).find("/no/such/font.ttf"), std::string::npos);
    }
    EXPECT_THROW(Font::Load(COBBLER_SOURCE_DIR "/CMakeLists.txt"), std::runtime_error) << "not a font";

    Font::SetDefaultPath("/no/such/font.ttf");
    {
        TestSupport::LogCapture log;
        {
            // The first canvas of a run is the moment the error shows, before any text draws.
            Runtime runtime;
            SceneObject::CreateUi("Canvas")->AddComponent<Canvas>();
            EXPECT_TRUE(log.ContainsError("UI font not found: '/no/such/font.ttf'"));
        }
        // TryDefault returns null where Default throws, and asking again adds no second error to
        // the log.
        EXPECT_EQ(Font::TryDefault(), nullptr);
        int errors = 0;
        for (const auto& line : log.Lines())
            errors += line.level == LogLevel::Error;
        EXPECT_EQ(errors, 1) << "logged once, not every frame";
        EXPECT_THROW(Font::Default(), std::runtime_error);
    }
    // The path outlives this test, so it is reset here; otherwise later tests that need the
    // default font would fail.
    Font::SetDefaultPath({});
    EXPECT_NE(Font::TryDefault(), nullptr);
}

// The advice of a font error fits where the path came from; a "fontPath" that is no text is an
// error too, not a silent fall-back.
TEST(FontFile, TheDefaultFontErrorNamesWhereThePathCameFrom)
{
    const std::filesystem::path previous = Resources::AssetsPath();
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("cobbler-font-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder / "settings");
    Resources::SetAssetsPath(folder);
    const std::string settings = (folder / "settings" / "UiSettings.json").string();
    const std::pair<const char*, std::string> cases[] = {
        {R"({"fontPath": "/no/such/custom.ttf"})",
         "UI font not found: '/no/such/custom.ttf' (named by \"fontPath\" in '" + settings + "')"},
        {R"({"fontPath": 12})",
         "\"fontPath\" in '" + settings + "' must be the path of a font file, not a number"},
    };
    for (const auto& [json, fragment] : cases)
    {
        // The temporary stream closes at the end of this statement, so the file is complete before
        // the font looks for it.
        std::ofstream(settings) << json;
        Font::SetDefaultPath({}); // forgets the loaded font
        // Stays empty when nothing is thrown, and then the search for the fragment fails the case.
        std::string error;
        try
        {
            (void)Font::Default();
        }
        catch (const std::exception& e)
        {
            error = e.what();
        }
        EXPECT_NE(error.find(fragment), std::string::npos) << json << " gave: " << error;
        EXPECT_EQ(error.find("fonts-dejavu-core"), std::string::npos) << "advice for another font: " << error;
    }
    // The old assets path returns before the folder is deleted, and the font is forgotten last, so
    // the next lookup starts from the old settings.
    Resources::SetAssetsPath(previous);
    std::filesystem::remove_all(folder);
    Font::SetDefaultPath({});
}

TEST(FontFile, GlyphsRasterisedAheadJoinTheAtlasInTheOrderAskedWithTheSameBytes)
{
    // The worker renders with a face of its own; the atlas must come out as in a font that
    // rasterises each glyph when it is asked for, whatever order they are asked in: out of the
    // queued order, sizes interleaved, a blank, and a character never queued.
    const auto ahead = Font::Load(Font::DefaultPath());
    const auto cold = Font::Load(Font::DefaultPath());
    ahead->RasteriseAhead("Tap the shoe", 25);
    ahead->RasteriseAhead("Play\u00e9", 48);
    // "e" is queued at 25 but not at 48, so the last entry also shows that the size is part of
    // what identifies a glyph.
    const std::vector<std::pair<char32_t, int>> asked = {{U'e', 25},      {U'P', 48}, {U' ', 25},
                                                         {U'\u00e9', 48}, {U'T', 25}, {U'Q', 25},
                                                         {U'y', 48},      {U'h', 25}, {U'e', 48}};
    for (const auto& [c, size] : asked)
    {
        const Font::Glyph a = ahead->GetGlyph(c, size);
        const Font::Glyph b = cold->GetGlyph(c, size);
        EXPECT_EQ(std::tie(a.advance, a.bearing, a.size, a.place.x, a.place.y, a.place.width, a.place.height),
                  std::tie(b.advance, b.bearing, b.size, b.place.x, b.place.y, b.place.width, b.place.height))
            << static_cast<int>(c) << " at " << size;
    }
    EXPECT_GT(ahead->GetGlyph(U'P', 48).size.x, 0);
    // The whole textures must match, so glyphs that were queued but not asked for, such as "o" at
    // 25, must not be in the atlas.
    EXPECT_TRUE(ahead->AtlasTexture()->Pixels() == cold->AtlasTexture()->Pixels());
}
