/*
 * Loads a font with FreeType and turns characters into glyphs placed in an atlas, cached by
 * codepoint and pixel size. GetGlyph looks in the cache, then asks the worker thread for a bitmap
 * queued earlier by RasteriseAhead, and otherwise renders on the calling thread. The font's own
 * face holds one pixel size at a time, so rendering, kerning and metrics go through UseSize first.
 * When the atlas starts over its generation changes, and the cached glyphs are dropped. Default,
 * TryDefault and SetDefaultPath share one process-wide state.
 */
#include "Engine/UI/Font.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Resources.h"
#include "Engine/UI/Utf8.h"

#include <algorithm>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <filesystem>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <mutex>
#include <optional>
#include <stdexcept>
#include <thread>
#include <vector>

namespace Engine::UI
{
namespace
{
constexpr const char* SystemFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* SettingsName = "UiSettings";

// The font member keeps the loaded default for later calls; errorLogged makes TryDefault report a
// failure once and then stay quiet. SetDefaultPath resets both.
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

// An override from SetDefaultPath wins, then "fontPath" in the settings, then the system font. The
// settings are read only when their file exists, and a value that is not a string throws instead
// of falling through.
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

// The size sits in the high 32 bits and the codepoint in the low ones: 'A' (0x41) at 20 pixels
// gives 0x1400000041. The worker splits the key the same way.
std::uint64_t GlyphKey(char32_t codepoint, int pixelSize)
{
    return (static_cast<std::uint64_t>(pixelSize) << 32) | codepoint;
}

// What the atlas needs of a rendered glyph; no coverage for blanks and glyphs that failed.
struct Bitmap
{
    float advance = 0.0f;
    Vector2 bearing{0.0f};
    int width = 0;
    int rows = 0;
    std::vector<unsigned char> coverage; // rows top to bottom, `width` bytes each
};

// Renders a glyph with the face at its current pixel size.
Bitmap Render(FT_Face face, char32_t codepoint)
{
    Bitmap result;
    if (FT_Load_Char(face, codepoint, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT) != 0)
        return result;
    const FT_GlyphSlot slot = face->glyph;
    // FreeType gives the advance in 1/64 pixel, so 704 becomes 11. It is read before the bitmap
    // check, so a space still has its width.
    result.advance = static_cast<float>(slot->advance.x) / 64.0f;
    result.bearing = {static_cast<float>(slot->bitmap_left), static_cast<float>(slot->bitmap_top)};
    const FT_Bitmap& bitmap = slot->bitmap;
    if (bitmap.width == 0 || bitmap.rows == 0 || bitmap.pixel_mode != FT_PIXEL_MODE_GRAY)
        return result;
    result.width = static_cast<int>(bitmap.width);
    result.rows = static_cast<int>(bitmap.rows);
    result.coverage.resize(static_cast<std::size_t>(result.width) * static_cast<std::size_t>(result.rows));
    // Rows are copied one by one because the source's pitch can differ from its width, while
    // coverage is packed tight.
    for (int row = 0; row < result.rows; ++row)
        std::memcpy(result.coverage.data() +
                        static_cast<std::size_t>(row) * static_cast<std::size_t>(result.width),
                    bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch,
                    static_cast<std::size_t>(result.width));
    return result;
}
} // namespace

// A thread with a FreeType library and face of its own rendering queued glyphs. Queue and Take
// run on the main thread; everything under the mutex is shared, the library and the face are
// the worker's alone.
class Font::Rasteriser
{
public:
    explicit Rasteriser(std::string path) : thread_([this, path = std::move(path)] { Run(path); }) {}

    // The flag is set under the mutex so the worker cannot miss it between testing its condition
    // and going to sleep. A glyph being rendered is finished before join returns; those still
    // queued are dropped.
    ~Rasteriser()
    {
        {
            const std::lock_guard lock(mutex_);
            stop_ = true;
        }
        wake_.notify_all();
        thread_.join();
    }

    Rasteriser(const Rasteriser&) = delete;
    Rasteriser& operator=(const Rasteriser&) = delete;

    void Queue(const std::vector<std::uint64_t>& keys)
    {
        {
            const std::lock_guard lock(mutex_);
            queue_.insert(queue_.end(), keys.begin(), keys.end());
        }
        wake_.notify_all();
    }

    // The bitmap of a queued key, waited for while the worker renders it; nothing when it was
    // not started yet (taken off the queue: the caller renders it) or the worker has no face.
    std::optional<Bitmap> Take(std::uint64_t key)
    {
        // The worker moves a key from queue_ to working_ and on to done_ while holding the mutex,
        // so a pending key is seen here in exactly one place.
        std::unique_lock lock(mutex_);
        for (;;)
        {
            if (const auto it = done_.find(key); it != done_.end())
            {
                Bitmap bitmap = std::move(it->second);
                done_.erase(it);
                return bitmap;
            }
            if (const auto it = std::find(queue_.begin(), queue_.end(), key); it != queue_.end())
            {
                queue_.erase(it);
                return std::nullopt;
            }
            if (working_ != key)
            {
                if (failed_ && !failureLogged_)
                {
                    failureLogged_ = true;
                    Log::Error("UI font: the glyph worker could not open '" + failedPath_ +
                               "'; glyphs are rasterised as they are drawn");
                }
                return std::nullopt;
            }
            // Only the key being rendered is waited for. Waiting gives up the mutex so the worker
            // can store the bitmap, and the loop then looks in done_ again.
            finished_.wait(lock);
        }
    }

private:
    void Run(const std::string& path)
    {
        FT_Library library = nullptr;
        FT_Face face = nullptr;
        const bool opened =
            FT_Init_FreeType(&library) == 0 && FT_New_Face(library, path.c_str(), 0, &face) == 0;
        int size = 0;
        std::unique_lock lock(mutex_);
        for (;;)
        {
            wake_.wait(lock, [this] { return stop_ || !queue_.empty(); });
            if (stop_)
                break;
            // The failure is recorded here and logged by Take. Clearing the queue lets the thread
            // sleep again instead of spinning on a condition that stays true.
            if (!opened)
            {
                failed_ = true;
                failedPath_ = path;
                queue_.clear();
                continue;
            }
            const std::uint64_t key = queue_.front();
            queue_.pop_front();
            working_ = key;
            // Rendering runs unlocked, so the main thread is not held up by it unless Take wants
            // this very key.
            lock.unlock();
            const int pixelSize = static_cast<int>(key >> 32);
            if (pixelSize != size)
            {
                FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize));
                size = pixelSize;
            }
            Bitmap bitmap = Render(face, static_cast<char32_t>(key & 0xffffffffu));
            lock.lock();
            done_.emplace(key, std::move(bitmap));
            working_ = 0;
            finished_.notify_all();
        }
        lock.unlock();
        if (face)
            FT_Done_Face(face);
        if (library)
            FT_Done_FreeType(library);
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable finished_;
    std::deque<std::uint64_t> queue_;
    std::unordered_map<std::uint64_t, Bitmap> done_;
    std::uint64_t working_ = 0; // no key is 0: pixel sizes start at 1
    bool stop_ = false;
    bool failed_ = false;
    bool failureLogged_ = false;
    std::string failedPath_;
    std::thread thread_; // last: it starts once the rest exists
};

Font::Font() = default;

// One FreeType library shared by the loaded fonts and freed with its last owner; Load finds it
// again through a weak pointer.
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
    font->path_ = path;
    return font;
}

// The library_ member outlives this body, so the library still exists when the face is released.
Font::~Font()
{
    if (face_)
        FT_Done_Face(Face(face_));
}

std::string Font::DefaultPath()
{
    return DefaultSource().path;
}

// Fonts already handed out stay alive through their shared pointers; the next Default or
// TryDefault call loads from the new path.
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
    // Called outside the try, so a settings error, which already names its file, does not get the
    // remedy text added.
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

// After a logged failure this returns null without trying again until SetDefaultPath is called or
// a Default call succeeds, since state.font is tested first.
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

// Skipping an unchanged size is correct only while every size change of face_ goes through here.
void Font::UseSize(int pixelSize)
{
    if (pixelSize == currentSize_)
        return;
    FT_Set_Pixel_Sizes(Face(face_), 0, static_cast<FT_UInt>(pixelSize));
    currentSize_ = pixelSize;
}

// FreeType returns index 0 for a character the font lacks.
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
    const std::uint64_t key = GlyphKey(codepoint, pixelSize);
    if (const auto it = glyphs_.find(key); it != glyphs_.end())
        return it->second;

    std::optional<Bitmap> ahead;
    // A key in ahead_ implies that rasteriser_ exists, since RasteriseAhead sets up both. Erasing
    // it here means each queued key is taken once; a glyph the worker had not started is rendered
    // below.
    if (ahead_.erase(key) != 0)
        ahead = rasteriser_->Take(key);
    if (!ahead)
    {
        UseSize(pixelSize);
        ahead = Render(Face(face_), codepoint);
    }
    const Bitmap& bitmap = *ahead;
    Glyph glyph;
    glyph.advance = bitmap.advance;
    glyph.bearing = bitmap.bearing;
    if (!bitmap.coverage.empty())
    {
        // Add can restart the atlas, so the generation is compared around it. The clear comes
        // before the new glyph is stored, which keeps that glyph.
        const std::uint64_t before = atlas_.Generation();
        if (auto place = atlas_.Add(bitmap.width, bitmap.rows, bitmap.coverage.data(), bitmap.width))
        {
            glyph.size = {bitmap.width, bitmap.rows};
            glyph.place = *place;
        }
        if (atlas_.Generation() != before)
        {
            // The atlas started over: everything cached before is gone.
            glyphs_.clear();
            glyphsGeneration_ = atlas_.Generation();
        }
    }
    // Blank and failed glyphs are cached as well, so they are not rendered again on each call.
    return glyphs_.emplace(key, glyph).first->second;
}

float Font::Kerning(char32_t left, char32_t right, int pixelSize)
{
    FT_Face face = Face(face_);
    if (!FT_HAS_KERNING(face))
        return 0.0f;
    UseSize(pixelSize);
    // Kerning is in 1/64 pixel too: -64 brings the pair one pixel closer.
    FT_Vector delta{};
    FT_Get_Kerning(face, FT_Get_Char_Index(face, left), FT_Get_Char_Index(face, right), FT_KERNING_DEFAULT,
                   &delta);
    return static_cast<float>(delta.x) / 64.0f;
}

void Font::RasteriseAhead(std::string_view characters, int pixelSize)
{
    // After an atlas restart the cached glyphs are stale, so they do not count as done and may be
    // queued again.
    const bool cached = glyphsGeneration_ == atlas_.Generation();
    std::vector<std::uint64_t> keys;
    for (const char32_t codepoint : Utf8::Decode(characters))
    {
        const std::uint64_t key = GlyphKey(codepoint, pixelSize);
        // The insert also filters repeats: in "aab" the second a is already in ahead_, so at most
        // two keys are queued.
        if ((cached && glyphs_.contains(key)) || !ahead_.insert(key).second)
            continue;
        keys.push_back(key);
    }
    if (keys.empty())
        return;
    if (!rasteriser_)
        rasteriser_ = std::make_unique<Rasteriser>(path_);
    rasteriser_->Queue(keys);
}

Font::Metrics Font::GetMetrics(int pixelSize)
{
    // Metrics do not depend on the atlas, so this cache is kept across its restarts. A size change
    // overwrites the face's own metrics, hence the copy.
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
