/*
 * Draws antialiased shapes into one area of a texture. A Shape is a function from a point to its
 * signed distance from an outline in pixels, negative inside; the static builders make simple ones
 * and combine or transform others. The fill methods pass a shape and a colour function to Paint,
 * which turns distance into coverage and blends over what the pixels hold, so later fills lie on
 * top. Points are relative to the area's corner, not the texture's.
 */
#include "Engine/UI/SpritePainter.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace Engine::UI
{
namespace
{
float SegmentDistance(Vector2 p, Vector2 a, Vector2 b)
{
    const Vector2 ab = b - a;
    const float lengthSquared = glm::dot(ab, ab);
    // The nearest point of the segment, held between its ends. A segment of no length counts as
    // the point a.
    const float t = lengthSquared > 0.0f ? std::clamp(glm::dot(p - a, ab) / lengthSquared, 0.0f, 1.0f) : 0.0f;
    return glm::length(p - (a + ab * t));
}

Color32 Over(Color32 dst, const Color& src, float coverage)
{
    const float srcA = src.a * coverage;
    // Leaving here also keeps outA above zero for the division below.
    if (srcA <= 0.0f)
        return dst;
    const Color d = dst.ToColor();
    const float outA = srcA + d.a * (1.0f - srcA);
    // Colours are stored without alpha multiplied in, so the sum is divided by outA. White at half
    // coverage over a transparent pixel stays white with alpha 0.5, not grey.
    auto channel = [&](float s, float dc) { return (s * srcA + dc * d.a * (1.0f - srcA)) / outA; };
    return Color32::From({channel(src.r, d.r), channel(src.g, d.g), channel(src.b, d.b), outA});
}
} // namespace

SpritePainter::SpritePainter(Texture2D& texture, PixelRect area) : texture_(texture), area_(area)
{
    // Paint and BleedEdges index pixels without further checks and depend on this one.
    if (area.x < 0 || area.y < 0 || area.Empty() || area.x + area.width > texture.Width() ||
        area.y + area.height > texture.Height())
        throw std::invalid_argument("SpritePainter: area lies outside the texture");
}

template <class ColorAt> void SpritePainter::Paint(const Shape& shape, ColorAt colorAt, float falloff)
{
    auto& pixels = texture_.MutablePixels();
    for (int y = 0; y < area_.height; ++y)
        for (int x = 0; x < area_.width; ++x)
        {
            // Shapes are sampled at pixel centres.
            const Vector2 p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
            const float d = shape(p);
            // The edge is a ramp one pixel wide: distance -0.5 gives full coverage, 0 gives half
            // and 0.5 none.
            float coverage = std::clamp(0.5f - d, 0.0f, 1.0f);
            if (falloff > 0.0f && d > 0.0f)
            {
                // Outside the outline a smooth curve replaces the ramp. With a falloff of 8, a
                // point 4 pixels out gets 0.5 and one 8 pixels out gets 0.
                const float t = std::clamp(1.0f - d / falloff, 0.0f, 1.0f);
                coverage = t * t * (3.0f - 2.0f * t);
            }
            if (coverage <= 0.0f)
                continue;
            const std::size_t index =
                static_cast<std::size_t>(area_.y + y) * static_cast<std::size_t>(texture_.Width()) +
                static_cast<std::size_t>(area_.x + x);
            pixels[index] = Over(pixels[index], colorAt(p), coverage);
        }
    texture_.MarkDirty(area_);
}

void SpritePainter::Fill(const Shape& shape, Color color)
{
    Paint(
        shape, [color](Vector2) { return color; }, 0.0f);
}

void SpritePainter::FillGradient(const Shape& shape, Color bottom, Color top)
{
    const auto height = static_cast<float>(area_.height);
    Paint(
        shape,
        [&](Vector2 p)
        {
            // The gradient spans the height of the area, not of the shape, so a small shape shows
            // only part of it.
            const float t = Math::Clamp01(p.y / height);
            return Color(Math::Lerp(bottom.r, top.r, t), Math::Lerp(bottom.g, top.g, t),
                         Math::Lerp(bottom.b, top.b, t), Math::Lerp(bottom.a, top.a, t));
        },
        0.0f);
}

void SpritePainter::FillSoft(const Shape& shape, Color color, float falloff)
{
    // A negative falloff becomes 0, which gives the plain antialiased edge.
    Paint(
        shape, [color](Vector2) { return color; }, std::max(falloff, 0.0f));
}

// Gives fully transparent pixels the average colour of their known neighbours, one pixel further
// out per pass, so that texture filtering at an edge does not mix in an unrelated colour. Run it
// after the fills, as it starts from the pixels visible at that time.
void SpritePainter::BleedEdges(int passes)
{
    auto& pixels = texture_.MutablePixels();
    const auto stride = static_cast<std::size_t>(texture_.Width());
    const auto width = static_cast<std::size_t>(area_.width);
    const auto height = static_cast<std::size_t>(area_.height);
    auto at = [&](std::size_t x, std::size_t y) -> Color32& {
        return pixels[(static_cast<std::size_t>(area_.y) + y) * stride + static_cast<std::size_t>(area_.x) +
                      x];
    };
    std::vector<bool> known(width * height);
    for (std::size_t y = 0; y < height; ++y)
        for (std::size_t x = 0; x < width; ++x)
            known[y * width + x] = at(x, y).a != 0;
    for (int pass = 0; pass < passes; ++pass)
    {
        // Pixels coloured in this pass count only from the next one, so the result does not depend
        // on the scan order.
        std::vector<bool> next = known;
        for (std::size_t y = 0; y < height; ++y)
            for (std::size_t x = 0; x < width; ++x)
            {
                if (known[y * width + x])
                    continue;
                int r = 0, g = 0, b = 0, n = 0;
                // The range stops at the area's border, which keeps out neighbouring parts of the
                // texture and avoids wrapping the unsigned 0 - 1.
                for (std::size_t ny = y ? y - 1 : 0; ny <= std::min(y + 1, height - 1); ++ny)
                    for (std::size_t nx = x ? x - 1 : 0; nx <= std::min(x + 1, width - 1); ++nx)
                        if (known[ny * width + nx])
                        {
                            const Color32 c = at(nx, ny);
                            r += c.r, g += c.g, b += c.b, ++n;
                        }
                if (n == 0)
                    continue;
                // Alpha stays 0, so the pixel remains invisible.
                at(x, y) = {static_cast<std::uint8_t>(r / n), static_cast<std::uint8_t>(g / n),
                            static_cast<std::uint8_t>(b / n), 0};
                next[y * width + x] = true;
            }
        known.swap(next);
    }
    texture_.MarkDirty(area_);
}

SpritePainter::Shape SpritePainter::Circle(Vector2 centre, float radius)
{
    return [=](Vector2 p) { return glm::length(p - centre) - radius; };
}

SpritePainter::Shape SpritePainter::RoundedBox(Vector2 centre, Vector2 halfSize, float radius)
{
    return [=](Vector2 p)
    {
        // halfSize includes the rounding. With half size (10, 5) and radius 2, a point 12 to the
        // right of the centre gives q (4, -3) and a distance of 4 - 2 = 2.
        const Vector2 q = glm::abs(p - centre) - halfSize + Vector2(radius);
        return glm::length(glm::max(q, Vector2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
    };
}

SpritePainter::Shape SpritePainter::Polygon(std::vector<Vector2> points)
{
    if (points.size() < 3)
        throw std::invalid_argument("SpritePainter::Polygon needs at least three points");
    return [points = std::move(points)](Vector2 p)
    {
        float distance = std::numeric_limits<float>::max();
        bool inside = false;
        // j starts at the last point, which closes the outline.
        for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++)
        {
            const Vector2 a = points[j], b = points[i];
            distance = std::min(distance, SegmentDistance(p, a, b));
            // Each edge crossed to the right of the point flips the state, so an odd count means
            // inside. The first test drops horizontal edges, which would divide by zero.
            if ((b.y > p.y) != (a.y > p.y) && p.x < (a.x - b.x) * (p.y - b.y) / (a.y - b.y) + b.x)
                inside = !inside;
        }
        return inside ? -distance : distance;
    };
}

SpritePainter::Shape SpritePainter::Capsule(Vector2 a, Vector2 b, float radius)
{
    return [=](Vector2 p) { return SegmentDistance(p, a, b) - radius; };
}

// An open line with round ends and joints; radius is half its thickness.
SpritePainter::Shape SpritePainter::Stroke(std::vector<Vector2> points, float radius)
{
    if (points.size() < 2)
        throw std::invalid_argument("SpritePainter::Stroke needs at least two points");
    return [points = std::move(points), radius](Vector2 p)
    {
        float distance = std::numeric_limits<float>::max();
        for (std::size_t i = 1; i < points.size(); ++i)
            distance = std::min(distance, SegmentDistance(p, points[i - 1], points[i]));
        return distance - radius;
    };
}

SpritePainter::Shape SpritePainter::Union(Shape a, Shape b)
{
    return [a = std::move(a), b = std::move(b)](Vector2 p) { return std::min(a(p), b(p)); };
}

SpritePainter::Shape SpritePainter::Subtract(Shape from, Shape hole)
{
    // Negating the hole turns it inside out, and the maximum keeps what lies inside both.
    return [from = std::move(from), hole = std::move(hole)](Vector2 p)
    { return std::max(from(p), -hole(p)); };
}

SpritePainter::Shape SpritePainter::Grow(Shape shape, float amount)
{
    // A negative amount shrinks the shape.
    return [shape = std::move(shape), amount](Vector2 p) { return shape(p) - amount; };
}

SpritePainter::Shape SpritePainter::Outline(Shape shape, float halfWidth)
{
    // The outline itself becomes the middle of the band, so a halfWidth of 2 draws it 4 pixels
    // thick.
    return [shape = std::move(shape), halfWidth](Vector2 p) { return std::abs(shape(p)) - halfWidth; };
}

SpritePainter::Shape SpritePainter::Rotate(Shape shape, Vector2 centre, float degrees)
{
    // The sampled point is turned back by the angle, which makes the shape appear turned forward,
    // counter-clockwise with y up. Sine and cosine are worked out once, as the function runs for
    // each pixel.
    const float c = std::cos(-degrees * Math::Deg2Rad), s = std::sin(-degrees * Math::Deg2Rad);
    return [shape = std::move(shape), centre, c, s](Vector2 p)
    {
        const Vector2 d = p - centre;
        return shape(centre + Vector2(d.x * c - d.y * s, d.x * s + d.y * c));
    };
}

} // namespace Engine::UI
