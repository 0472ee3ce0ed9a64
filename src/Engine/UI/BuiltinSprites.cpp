/*
 * Draws a fixed set of UI sprites in code onto one square texture and serves them by name. The
 * first call of Atlas runs BuildAtlas, which tries to read the finished pixels from a cache file;
 * if that fails, it paints every shape and writes the file for the next start. Both ways run the
 * same list of Add calls, because a sprite's rectangle follows from its place in that list. Cached
 * pixels therefore fit only while the order and the cell layout stay the same.
 */
#include "Engine/UI/BuiltinSprites.h"

#include "Engine/Core/Application.h"
#include "Engine/Render/RawImageFile.h"
#include "Engine/UI/SpritePainter.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

namespace Engine::UI
{
namespace
{
using Shape = SpritePainter::Shape;
using P = SpritePainter;

// 512 / 128 gives 4 cells per row and 16 in all, and BuildAtlas fills all 16. A seventeenth sprite
// would start at y = 4 * 128 + 2 = 514, outside the texture, so adding one means enlarging the
// atlas.
constexpr int AtlasSize = 512;
constexpr int Cell = 128;
constexpr int Icon = 124; // an icon's area inside its cell; the rest keeps filtering apart
// The middle of an icon, (62, 62), in coordinates that start at the icon's own area, not at the
// atlas.
const Vector2 Centre{Icon * 0.5f, Icon * 0.5f};
// Transparent but white, so filtering between an edge pixel and an empty one does not mix in
// black.
constexpr Color32 Clear{255, 255, 255, 0};

const Color Gold{0.99f, 0.74f, 0.12f};
const Color GoldLight{1.0f, 0.90f, 0.40f};
const Color GoldDark{0.70f, 0.45f, 0.05f};

Shape StarShape(Vector2 centre, float outer, float inner)
{
    std::vector<Vector2> points;
    for (int i = 0; i < 10; ++i)
    {
        // Ten corners 36 degrees apart, starting at 90 degrees on the positive y axis. Even ones
        // lie on the outer radius and odd ones on the inner: corner 0 is a tip at 90 degrees,
        // corner 1 a notch at 126, which makes five points.
        const float angle = (90.0f + 36.0f * static_cast<float>(i)) * Math::Deg2Rad;
        const float radius = i % 2 == 0 ? outer : inner;
        points.push_back(centre + radius * Vector2(std::cos(angle), std::sin(angle)));
    }
    return P::Polygon(std::move(points));
}

// The outline is symmetric about y = 62, the height of Centre, so copies turned about Centre stay
// lined up in their cells.
Shape ArrowRight()
{
    // Drawn slightly thin and grown, which rounds every corner.
    return P::Grow(P::Polygon({{22, 54}, {64, 54}, {64, 30}, {100, 62}, {64, 94}, {64, 70}, {22, 70}}), 5.0f);
}

Shape Gear()
{
    Shape gear = P::Circle(Centre, 40.0f);
    // Eight teeth, one every 45 degrees. Each box reaches from 46 - 13 = 33 to 46 + 13 = 59 from
    // the middle, so it overlaps the disc of radius 40 without a gap and stays inside the icon's
    // 62.
    for (int i = 0; i < 8; ++i)
        gear =
            P::Union(gear, P::Rotate(P::RoundedBox(Centre + Vector2(0, 46), {10, 13}, 3), Centre, 45.0f * i));
    return P::Subtract(gear, P::Circle(Centre, 17.0f));
}

// Gives out cells in the order of the Add calls, left to right and then row by row, and collects
// the sprites in the atlas.
struct Builder
{
    std::shared_ptr<Texture2D> texture =
        std::make_shared<Texture2D>(AtlasSize, AtlasSize, Clear);
    SpriteAtlas atlas{"Builtin"};
    int next = 0;
    // False when the pixels came from the cache: only the sprites' rectangles are laid out.
    bool paint = true;

    template <class Draw> void Add(const std::string& name, Vector2Int size, Vector4 border, Draw draw)
    {
        const int perRow = AtlasSize / Cell;
        // The offset of 2 centres a 124 pixel icon in its 128 pixel cell. The sixth sprite has
        // next = 5, so column 5 % 4 = 1 and row 5 / 4 = 1, and its area starts at (130, 130).
        // Smaller sprites still use up a whole cell.
        const PixelRect area{(next % perRow) * Cell + 2, (next / perRow) * Cell + 2, size.x, size.y};
        ++next;
        if (paint)
        {
            SpritePainter painter(*texture, area);
            draw(painter);
            painter.BleedEdges();
        }
        // Done whether or not anything was painted: the cache holds pixels only, not rectangles,
        // borders or names.
        atlas.Add(Sprite::Create(texture,
                                 {static_cast<float>(area.x), static_cast<float>(area.y),
                                  static_cast<float>(area.width), static_cast<float>(area.height)},
                                 {0.5f, 0.5f}, border, name));
    }

    void AddIcon(const std::string& name, const std::function<void(SpritePainter&)>& draw)
    {
        Add(name, {Icon, Icon}, Vector4(0.0f), draw);
    }
};

// Painting the atlas shape by shape costs tens of milliseconds of start-up, so the result is
// kept in the data folder under a hash of the code that paints it (set by the build): a changed
// shape gets a new file, never a stale one. Uncompressed, since decoding a PNG of it took
// milliseconds of every boot.
constexpr const char* CachePrefix = "builtin-sprites-";

// An empty path means there is no data folder; then the cache is neither read nor written and the
// atlas is painted at each start.
std::filesystem::path CachePath()
{
    const std::string& data = Application::PersistentDataPath();
    if (data.empty())
        return {};
    return std::filesystem::path(data) / "cache" / (std::string(CachePrefix) + BUILTIN_SPRITES_KEY ".rgba");
}

bool LoadCached(const std::filesystem::path& path, Texture2D& texture)
{
    return !path.empty() && RawImageFile::ReadInto(path.string(), texture);
}

// Written after painting: the atlases of earlier builds go, so the folder holds one.
void StoreCached(const std::filesystem::path& path, const Texture2D& texture)
{
    // When the new file cannot be written, the older ones are left alone.
    if (!RawImageFile::Write(path.string(), texture))
        return;
    std::error_code error;
    // Collected first and removed after the loop, since the standard leaves open whether a
    // directory iterator notices entries removed while it runs. The error code overloads keep a
    // file system failure from throwing; a failed scan just ends early.
    std::vector<std::filesystem::path> stale;
    for (std::filesystem::directory_iterator it(path.parent_path(), error), end; !error && it != end;
         it.increment(error))
        if (it->path().filename().string().starts_with(CachePrefix) && it->path() != path)
            stale.push_back(it->path());
    for (const auto& file : stale)
        std::filesystem::remove(file, error);
}

SpriteAtlas BuildAtlas()
{
    Builder b;
    b.texture->name = "BuiltinSprites";
    const std::filesystem::path cache = CachePath();
    b.paint = !LoadCached(cache, *b.texture);
    if (b.paint) // a cache read that failed midway may have left part of a file behind
        std::fill(b.texture->MutablePixels().begin(), b.texture->MutablePixels().end(), Clear);
    const Color white = Color::White();

    b.AddIcon("circle", [&](SpritePainter& p) { p.Fill(P::Circle(Centre, 60.0f), white); });
    b.AddIcon("ring", [&](SpritePainter& p) { p.Fill(P::Outline(P::Circle(Centre, 54.0f), 6.0f), white); });
    // The box leaves 1 pixel free on each side. Its corners end 1 + 24 = 25 pixels in, within the
    // border of 28, which leaves 64 - 2 * 28 = 8 straight pixels in the middle. Changing the
    // radius or the border has to keep that relation.
    const Shape rounded = P::RoundedBox({32, 32}, {31, 31}, 24.0f);
    b.Add("rounded", {64, 64}, Vector4(28.0f), [&](SpritePainter& p) { p.Fill(rounded, white); });
    // The shape minus itself shrunk by 5 leaves a band 5 pixels wide along the inside of the edge.
    b.Add("rounded_outline", {64, 64}, Vector4(28.0f),
          [&](SpritePainter& p) { p.Fill(P::Subtract(rounded, P::Grow(rounded, -5.0f)), white); });
    b.Add("soft_shadow", {96, 96}, Vector4(44.0f),
          [&](SpritePainter& p) {
              // The box spans 26 to 70 of the 96 pixels, which leaves 26 on each side for a
              // softness of 24.
              p.FillSoft(P::RoundedBox({48, 48}, {22, 22}, 16.0f), {0, 0, 0, 0.5f}, 24.0f);
          });

    b.AddIcon("coin",
              [&](SpritePainter& p)
              {
                  // Painted from back to front: the dark disc of radius 59 shows as a rim 7 wide
                  // around the gradient disc of radius 52.
                  p.Fill(P::Circle(Centre, 59.0f), GoldDark);
                  p.FillGradient(P::Circle(Centre, 52.0f), Gold, GoldLight);
                  p.Fill(P::Outline(P::Circle(Centre, 41.0f), 2.5f), GoldDark);
                  p.Fill(StarShape(Centre, 24.0f, 10.5f), GoldDark);
                  // A disc minus the same disc moved by (7, -7) leaves a crescent on the side away
                  // from the move.
                  const Shape shine =
                      P::Subtract(P::Circle(Centre, 49.0f), P::Circle(Centre + Vector2(7, -7), 49.0f));
                  p.Fill(shine, {1, 1, 1, 0.55f});
              });
    b.AddIcon("key",
              [&](SpritePainter& p)
              {
                  const Vector2 head{38, 62};
                  // The shaft starts at x = 84 - 28 = 56, inside the head, which reaches 38 + 27 =
                  // 65, so the two join. The next two boxes are the teeth below the shaft.
                  Shape key = P::Union(P::Circle(head, 27.0f), P::RoundedBox({84, 62}, {28, 8}, 3.0f));
                  key = P::Union(key, P::RoundedBox({94, 47}, {5, 11}, 2.0f));
                  key = P::Union(key, P::RoundedBox({108, 49}, {5, 9}, 2.0f));
                  key = P::Subtract(key, P::Circle(head, 11.0f));
                  // The grown copy goes first, so 3.5 pixels of it remain visible around the key
                  // as an outline.
                  p.Fill(P::Grow(key, 3.5f), GoldDark);
                  p.FillGradient(key, Gold, GoldLight);
              });
    // Lowered by 3 because a star with its tip up reaches 60 above its centre but only about 48.5
    // below (60 * cos 36), and would otherwise sit too high in the cell.
    const Shape star = StarShape(Centre + Vector2(0, -3), 60.0f, 26.0f);
    b.AddIcon("star",
              [&](SpritePainter& p)
              {
                  p.Fill(star, {0.93f, 0.52f, 0.05f});
                  p.FillGradient(P::Grow(star, -5.0f), {1.0f, 0.72f, 0.10f}, {1.0f, 0.93f, 0.45f});
              });
    b.AddIcon("star_outline",
              [&](SpritePainter& p) { p.Fill(P::Subtract(star, P::Grow(star, -7.0f)), white); });

    b.AddIcon("arrow_right", [&](SpritePainter& p) { p.Fill(ArrowRight(), white); });
    b.AddIcon("arrow_left",
              [&](SpritePainter& p) { p.Fill(P::Rotate(ArrowRight(), Centre, 180.0f), white); });
    b.AddIcon("arrow_up", [&](SpritePainter& p) { p.Fill(P::Rotate(ArrowRight(), Centre, 90.0f), white); });
    b.AddIcon("arrow_down",
              [&](SpritePainter& p) { p.Fill(P::Rotate(ArrowRight(), Centre, -90.0f), white); });
    b.AddIcon("check",
              [&](SpritePainter& p) {
                  p.Fill(P::Stroke({{28, 64}, {52, 38}, {98, 88}}, 9.0f), white);
              });
    b.AddIcon("cross",
              [&](SpritePainter& p) {
                  p.Fill(P::Union(P::Capsule({34, 34}, {90, 90}, 9.0f), P::Capsule({34, 90}, {90, 34}, 9.0f)),
                         white);
              });
    b.AddIcon("gear", [&](SpritePainter& p) { p.Fill(Gear(), white); });
    // Only fresh paint is stored; pixels that came from the cache are not written back.
    if (b.paint && !cache.empty())
        StoreCached(cache, *b.texture);
    // Painted or read, the texture leaves here marked dirty as a whole, in place of whatever marks
    // the steps above left.
    b.texture->ClearDirty();
    b.texture->MarkAllDirty();
    // The move has to be written out: atlas is a member of b, not a local of its own, so a plain
    // return would copy it.
    return std::move(b.atlas);
}
} // namespace

const SpriteAtlas& BuiltinSprites::Atlas()
{
    // Built on the first call and kept until the program ends, so the data path has to be set up
    // before then. If the build throws, the next call tries again.
    static const SpriteAtlas atlas = BuildAtlas();
    return atlas;
}

std::shared_ptr<Sprite> BuiltinSprites::Get(const std::string& name)
{
    auto sprite = Atlas().GetSprite(name);
    // An unknown name throws, so callers need no null check.
    if (!sprite)
        throw std::invalid_argument("No built-in sprite named '" + name + "'");
    return sprite;
}

} // namespace Engine::UI
