#include "Engine/UI/Font.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Resources.h"
#include "Engine/UI/Utf8.h"

#include <algorithm>
#include <filesystem>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <stdexcept>

namespace Engine::UI
{
namespace
{
constexpr const char* SystemFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* SettingsName = "UiSettings";

struct DefaultState
{
    std::string overridePath;
    std::shared_ptr<Font> font;
    bool errorLogged = false;
};

DefaultState& Defaults()
{
    static DefaultState state;
    return state;
}

// Where the UI's font comes from, and what to do when it cannot be loaded.
struct Source
{
    std::string path;
    std::string remedy; // completes the load error
};

Source DefaultSource()
{
    const DefaultState& state = Defaults();
    if (!state.overridePath.empty())
        return {state.overridePath, ""};
    const std::filesystem::path settingsPath = Resources::SettingsPath(SettingsName);
    if (std::filesystem::exists(settingsPath))
    {
        const auto settings = Resources::LoadSettings(SettingsName);
        if (const auto it = settings.find("fontPath"); it != settings.end())
        {
            const std::string where = "\"fontPath\" in '" + settingsPath.string() + "'";
            if (!it->is_string())
                throw std::runtime_error(where + " must be the path of a font file, not a " +
                                         it->type_name());
            return {it->get<std::string>(), " (named by " + where + ")"};
        }
    }
    return {SystemFont, " (install the fonts-dejavu-core package, or name another font file as \"fontPath\" "
                        "in the settings asset " +
                            std::string(SettingsName) + ")"};
}

FT_Face Face(void* face)
{
    return static_cast<FT_Face>(face);
}
} // namespace

struct Font::Library
{
    FT_Library handle = nullptr;
    Library()
    {
        if (FT_Init_FreeType(&handle) != 0)
            throw std::runtime_error("FreeType could not be initialised");
    }
    ~Library() { FT_Done_FreeType(handle); }
};

std::shared_ptr<Font> Font::Load(const std::string& path)
{
    if (!std::filesystem::is_regular_file(path))
        throw std::runtime_error("UI font not found: '" + path + "'");
    static std::weak_ptr<Library> shared;
    std::shared_ptr<Library> library = shared.lock();
    if (!library)
        shared = library = std::make_shared<Library>();
    FT_Face face = nullptr;
    if (const FT_Error error = FT_New_Face(library->handle, path.c_str(), 0, &face); error != 0)
        throw std::runtime_error("UI font '" + path + "' could not be read (FreeType error " +
                                 std::to_string(error) + ")");
    auto font = std::shared_ptr<Font>(new Font());
    font->library_ = std::move(library);
    font->face_ = face;
    return font;
}

Font::~Font()
{
    if (face_)
        FT_Done_Face(Face(face_));
}

std::string Font::DefaultPath()
{
    return DefaultSource().path;
}

void Font::SetDefaultPath(std::string path)
{
    DefaultState& state = Defaults();
    state.overridePath = std::move(path);
    state.font.reset();
    state.errorLogged = false;
}

std::shared_ptr<Font> Font::Default()
{
    DefaultState& state = Defaults();
    if (state.font)
        return state.font;
    const Source source = DefaultSource();
    try
    {
        state.font = Load(source.path);
    }
    catch (const std::exception& e)
    {
        throw std::runtime_error(e.what() + source.remedy);
    }
    return state.font;
}

std::shared_ptr<Font> Font::TryDefault()
{
    DefaultState& state = Defaults();
    if (state.font)
        return state.font;
    if (state.errorLogged)
        return nullptr;
    try
    {
        return Default();
    }
    catch (const std::exception& e)
    {
        state.errorLogged = true;
        Log::Error(e.what());
        return nullptr;
    }
}

void Font::UseSize(int pixelSize)
{
    if (pixelSize == currentSize_)
        return;
    FT_Set_Pixel_Sizes(Face(face_), 0, static_cast<FT_UInt>(pixelSize));
    currentSize_ = pixelSize;
}

bool Font::HasCharacter(char32_t codepoint) const
{
    return FT_Get_Char_Index(Face(face_), codepoint) != 0;
}

Font::Glyph Font::GetGlyph(char32_t codepoint, int pixelSize)
{
    if (glyphsGeneration_ != atlas_.Generation())
    {
        glyphs_.clear();
        glyphsGeneration_ = atlas_.Generation();
    }
    const std::uint64_t key = (static_cast<std::uint64_t>(pixelSize) << 32) | codepoint;
    if (const auto it = glyphs_.find(key); it != glyphs_.end())
        return it->second;

    UseSize(pixelSize);
    Glyph glyph;
    FT_Face face = Face(face_);
    if (FT_Load_Char(face, codepoint, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT) == 0)
    {
        const FT_GlyphSlot slot = face->glyph;
        glyph.advance = static_cast<float>(slot->advance.x) / 64.0f;
        glyph.bearing = {static_cast<float>(slot->bitmap_left), static_cast<float>(slot->bitmap_top)};
        const FT_Bitmap& bitmap = slot->bitmap;
        if (bitmap.width > 0 && bitmap.rows > 0 && bitmap.pixel_mode == FT_PIXEL_MODE_GRAY)
        {
            const std::uint64_t before = atlas_.Generation();
            if (auto place = atlas_.Add(static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows),
                                        bitmap.buffer, bitmap.pitch))
            {
                glyph.size = {static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows)};
                glyph.place = *place;
            }
            if (atlas_.Generation() != before)
            {
                // The atlas started over: everything cached before is gone.
                glyphs_.clear();
                glyphsGeneration_ = atlas_.Generation();
            }
        }
    }
    return glyphs_.emplace(key, glyph).first->second;
}

float Font::Kerning(char32_t left, char32_t right, int pixelSize)
{
    FT_Face face = Face(face_);
    if (!FT_HAS_KERNING(face))
        return 0.0f;
    UseSize(pixelSize);
    FT_Vector delta{};
    FT_Get_Kerning(face, FT_Get_Char_Index(face, left), FT_Get_Char_Index(face, right), FT_KERNING_DEFAULT,
                   &delta);
    return static_cast<float>(delta.x) / 64.0f;
}

void Font::Prewarm(std::string_view characters, int pixelSize)
{
    GetMetrics(pixelSize);
    for (const char32_t codepoint : Utf8::Decode(characters))
        GetGlyph(codepoint, pixelSize);
}

Font::Metrics Font::GetMetrics(int pixelSize)
{
    if (const auto it = metrics_.find(pixelSize); it != metrics_.end())
        return it->second;
    UseSize(pixelSize);
    const FT_Size_Metrics& m = Face(face_)->size->metrics;
    const Metrics metrics{static_cast<float>(m.ascender) / 64.0f, static_cast<float>(m.descender) / 64.0f,
                          static_cast<float>(m.height) / 64.0f};
    metrics_.emplace(pixelSize, metrics);
    return metrics;
}

} // namespace Engine::UI
