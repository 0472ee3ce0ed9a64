#include "Content/Models/ShoeLooks.h"

#include "Content/Models/Palette.h"
#include "Content/Models/UpperAtlas.h"
#include "Engine/Async/WorkerPool.h"
#include "VazeZavOzur/Extensions/Math/PerlinNoise.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <vector>

namespace Content::Models
{
namespace
{
using Engine::Color;
using Engine::Color32;
using VazeZavOzur::Extensions::Math::PerlinNoise;

// Below one half, so an unpainted surface never counts as painted.
constexpr float UnpaintedRed = 0.46f;

float Noise(float x, float y)
{
    return PerlinNoise::Sample(x, y);
}

// Fractal noise in about 0..1.
float Fbm(float x, float y)
{
    return 0.55f * Noise(x, y) + 0.3f * Noise(x * 2.1f + 17.0f, y * 2.1f) +
           0.15f * Noise(x * 4.3f, y * 4.3f + 31.0f);
}

// The side of a fine canvas weave's squares, in texels.
int WeaveCell(int size)
{
    return std::max(size / 256, 1) * 2;
}

// The look's colour is smooth: it is worked out on a grid a quarter as fine and blended up, and
// the canvas weave (`weave`: its strength) is laid over per texel.
// Rounded to nearest like Color32::From, without a library call per channel (a texture has
// a quarter of a million texels).
std::uint8_t Byte(float v)
{
    return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

template <class Fn> void FillWith(Engine::Texture2D& texture, float weave, Fn colourAt)
{
    const int width = texture.Width();
    const int height = texture.Height();
    const int size = std::max(width, height);
    const int cw = std::max(width / 4, 2);
    const int ch = std::max(height / 4, 2);
    std::vector<Color> coarse(static_cast<std::size_t>(cw * ch));
    for (int y = 0; y < ch; ++y)
        for (int x = 0; x < cw; ++x)
            coarse[static_cast<std::size_t>(y * cw + x)] =
                colourAt(static_cast<float>(x) / static_cast<float>(cw - 1),
                         static_cast<float>(y) / static_cast<float>(ch - 1));
    const auto at = [&](int x, int y) -> const Color&
    { return coarse[static_cast<std::size_t>(y * cw + x)]; };
    // What each column needs is the same on every row: worked out once.
    struct Column
    {
        int x0;
        float tx;
        int weaveCell;
    };
    const int cell = WeaveCell(size);
    std::vector<Column> columns(static_cast<std::size_t>(width));
    for (int x = 0; x < width; ++x)
    {
        const float fx =
            static_cast<float>(x) / static_cast<float>(std::max(width - 1, 1)) * static_cast<float>(cw - 1);
        const int x0 = std::min(static_cast<int>(fx), cw - 2);
        columns[static_cast<std::size_t>(x)] = {x0, fx - static_cast<float>(x0), x / cell};
    }
    auto& pixels = texture.MutablePixels();
    for (int y = 0; y < height; ++y)
    {
        const float fy =
            static_cast<float>(y) / static_cast<float>(std::max(height - 1, 1)) * static_cast<float>(ch - 1);
        const int y0 = std::min(static_cast<int>(fy), ch - 2);
        const float ty = fy - static_cast<float>(y0);
        const int rowCell = y / cell;
        Color32* row = pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
        for (int x = 0; x < width; ++x)
        {
            const Column& column = columns[static_cast<std::size_t>(x)];
            const int x0 = column.x0;
            const float tx = column.tx;
            const Color c = Palette::Mix(Palette::Mix(at(x0, y0), at(x0 + 1, y0), tx),
                                         Palette::Mix(at(x0, y0 + 1), at(x0 + 1, y0 + 1), tx), ty);
            const float k = 1.0f + weave * (((column.weaveCell + rowCell) % 2) ? 1.0f : -1.0f);
            row[x] = {Byte(c.r * k), Byte(c.g * k), Byte(c.b * k), Byte(c.a)};
        }
    }
    texture.MarkAllDirty();
}

// A look's texels depend on its kind, size and paint only, and every body of every spawn asks
// for them: each is filled once (on a worker when prefetched) and later textures start as a
// copy, or show the look's one shared texture. Few kinds are ever asked for, so a short list
// serves. Only the main thread reads the pixels and touches the shared texture; workers only
// fill their own.
struct Filled
{
    int kind; // a ShoeLook, or WashKind
    int size;
    Color paint;
    std::shared_future<std::vector<Color32>> pixels;
    std::shared_ptr<Engine::Texture2D> shared; // made on the first ask for it
};
constexpr int WashKind = -1;

using Fill = std::function<void(Engine::Texture2D&)>;

enum class When
{
    OnAWorker, // a prefetch
    OnFirstGet // a texture made now, unless a prefetch got there first
};

// One list for every caller: the prefetch and the bodies pass different fill functions for the
// same texels, so the list must not live in a template of the fill's type. Entries never move
// (a deque grown at its end), so a caller keeps its entry after the lock.
Filled& Entry(int kind, int size, Color paint, When when, Fill fill)
{
    static std::mutex mutex;
    static std::deque<Filled> filled;
    const std::lock_guard lock(mutex);
    // The paint's bits: a cache key, not a colour comparison.
    const auto same = [&](const Filled& f)
    { return f.kind == kind && f.size == size && std::memcmp(&f.paint, &paint, sizeof paint) == 0; };
    if (const auto it = std::find_if(filled.begin(), filled.end(), same); it != filled.end())
        return *it;
    auto job = [size, fill = std::move(fill)]
    {
        Engine::Texture2D texture(size, size);
        fill(texture);
        return texture.Pixels();
    };
    auto pixels = when == When::OnAWorker ? Engine::Async::WorkerPool::Shared().Run(std::move(job))
                                          : std::async(std::launch::deferred, std::move(job)).share();
    return filled.emplace_back(Filled{kind, size, paint, std::move(pixels), nullptr});
}

std::shared_ptr<Engine::Texture2D> FilledTexture(const Filled& entry, const char* name)
{
    auto texture = std::make_shared<Engine::Texture2D>(entry.size, entry.size);
    texture->name = name;
    texture->MutablePixels() = entry.pixels.get();
    texture->MarkAllDirty();
    return texture;
}

Color UpperKey(ShoeLook look, Color paint)
{
    // Only the painted look uses the paint: the others share one fill whatever it is.
    return look == ShoeLook::Painted ? paint : Color{};
}

Color Grime(ShoeLook look)
{
    return look == ShoeLook::Worn ? Color{0.8f, 0.74f, 0.66f, 1.0f} : Color::White();
}
} // namespace

void ShoeLooks::FillUpper(Engine::Texture2D& texture, ShoeLook look, Color paint)
{
    switch (look)
    {
    case ShoeLook::Worn:
        FillWith(texture, 0.012f,
                 [](float u, float v)
                 {
                     // Grime collects low on the sides (by the sole) and in blotches elsewhere.
                     const float height = UpperAtlas::HeightOnSide(u, v);
                     const float low = height < 0.0f ? 0.0f : std::clamp(1.0f - height * 2.2f, 0.0f, 1.0f);
                     const float blotch = std::clamp((Fbm(u * 8.0f, v * 8.0f) - 0.5f) * 3.0f, 0.0f, 1.0f);
                     const float dirt = std::clamp(
                         0.75f * low * (0.6f + 0.6f * Fbm(u * 20.0f, v * 20.0f)) + 0.6f * blotch, 0.0f, 1.0f);
                     const float shade = 0.97f + 0.05f * (Noise(u * 30.0f, v * 30.0f) - 0.5f);
                     const Color base{0.46f * shade, 0.45f * shade, 0.42f * shade, 1.0f};
                     const Color mud{0.3f, 0.24f, 0.18f, 1.0f};
                     Color c{base.r + (mud.r - base.r) * dirt, base.g + (mud.g - base.g) * dirt,
                             base.b + (mud.b - base.b) * dirt, 1.0f};
                     c.r = std::min(c.r, UnpaintedRed);
                     return c;
                 });
        break;
    case ShoeLook::Clean:
        FillWith(texture, 0.01f,
                 [](float u, float v)
                 {
                     const float shade = 0.98f + 0.03f * (Noise(u * 24.0f, v * 24.0f) - 0.5f);
                     return Color{std::min(0.43f * shade, UnpaintedRed), 0.5f * shade, 0.58f * shade, 1.0f};
                 });
        break;
    case ShoeLook::Painted:
        FillWith(texture, 0.01f,
                 [paint](float u, float v)
                 {
                     const float shade = 0.97f + 0.04f * (Noise(u * 20.0f, v * 20.0f) - 0.5f);
                     return Color{paint.r * shade, paint.g * shade, paint.b * shade, 1.0f};
                 });
        break;
    }
}

namespace
{
Filled& UpperEntry(int size, ShoeLook look, Color paint, When when)
{
    return Entry(static_cast<int>(look), size, UpperKey(look, paint), when,
                 [look, paint](Engine::Texture2D& texture) { ShoeLooks::FillUpper(texture, look, paint); });
}
} // namespace

std::shared_ptr<Engine::Texture2D> ShoeLooks::UpperTexture(int size, ShoeLook look, Color paint)
{
    return FilledTexture(UpperEntry(size, look, paint, When::OnFirstGet), "upper");
}

std::shared_ptr<Engine::Texture2D> ShoeLooks::SharedUpperTexture(int size, ShoeLook look, Color paint)
{
    Filled& entry = UpperEntry(size, look, paint, When::OnFirstGet);
    if (!entry.shared)
        entry.shared = FilledTexture(entry, "upper");
    return entry.shared;
}

void ShoeLooks::Prefetch(int size, std::initializer_list<ShoeLook> looks, Color paint)
{
    for (const ShoeLook look : looks)
        (void)UpperEntry(size, look, paint, When::OnAWorker);
    (void)Entry(WashKind, size, Color{}, When::OnAWorker, FillWashLayer);
}

void ShoeLooks::FillWashLayer(Engine::Texture2D& texture)
{
    FillWith(texture, 0.0f,
             [](float u, float v)
             {
                 // Suds: round bubbles from cellular-looking noise, over streaks of grime.
                 const float bubbles = std::clamp((Noise(u * 46.0f, v * 46.0f) - 0.45f) * 3.0f, 0.0f, 1.0f);
                 const float grime = std::clamp((Fbm(u * 7.0f + 5.0f, v * 7.0f) - 0.45f) * 2.5f, 0.0f, 1.0f);
                 const Color foam{0.96f, 0.95f, 0.92f, 1.0f};
                 const Color mud{0.55f, 0.46f, 0.36f, 1.0f};
                 const float t = grime * 0.55f;
                 const float lift = 0.9f + 0.1f * bubbles;
                 return Color{(foam.r + (mud.r - foam.r) * t) * lift, (foam.g + (mud.g - foam.g) * t) * lift,
                              (foam.b + (mud.b - foam.b) * t) * lift, 0.78f + 0.2f * bubbles};
             });
}

std::shared_ptr<Engine::Material> ShoeLooks::Upper(ShoeLook look, int textureSize, Color paint)
{
    return Upper(UpperTexture(textureSize, look, paint));
}

std::shared_ptr<Engine::Material> ShoeLooks::Upper(std::shared_ptr<Engine::Texture2D> texture)
{
    auto material = Palette::Lit("Upper", Color::White());
    material->mainTexture = std::move(texture);
    return material;
}

std::shared_ptr<Engine::Material> ShoeLooks::WashLayer(int textureSize)
{
    auto material = Palette::Lit("WashLayer", Color::White());
    material->transparent = true;
    material->mainTexture =
        FilledTexture(Entry(WashKind, textureSize, Color{}, When::OnFirstGet, FillWashLayer), "wash layer");
    return material;
}

std::shared_ptr<Engine::Material> ShoeLooks::Sole(ShoeLook look)
{
    return Palette::Lit("Sole", Grime(look));
}

std::shared_ptr<Engine::Material> ShoeLooks::Trim(ShoeLook look)
{
    return Palette::Lit("Trim", Grime(look));
}

std::shared_ptr<Engine::Material> ShoeLooks::Laces(ShoeLook look)
{
    return Palette::Lit("Laces", look == ShoeLook::Worn ? Color{0.72f, 0.66f, 0.58f, 1.0f} : Color::White());
}

std::shared_ptr<Engine::Material> ShoeLooks::TearGap()
{
    auto material = Palette::Lit("TearGap", Color::White());
    material->twoSided = true;
    return material;
}

} // namespace Content::Models
