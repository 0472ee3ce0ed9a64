/*
 * Paints a UI draw list into an image on the CPU, taking commands and triangles in list order so
 * that later ones blend over earlier ones. Draw limits each command to its clip rectangle, finds
 * the covered pixels with edge functions and mixes vertex colour, texture and existing pixel. It
 * does not clear the image first, so repeated calls add up. CountChanged then compares the result
 * with the background given at construction.
 */
#include "DrawListRaster.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace UiTest
{
using namespace Engine;

DrawListRaster::DrawListRaster(int width, int height, Color32 background)
    : image_(width, height, background), background_(background)
{
}

void DrawListRaster::Draw(const UiDrawList& list)
{
    auto& pixels = image_.MutablePixels();
    const int width = image_.Width(), height = image_.Height();
    for (const UiDrawCommand& command : list.commands)
    {
        // The bounds are half open: x1 and y1 lie one past the last pixel. Intersecting the clip
        // with the image keeps the later pixel index in range, and a clip wholly outside leaves
        // empty loops.
        int x0 = 0, y0 = 0, x1 = width, y1 = height;
        if (command.clipped)
        {
            x0 = std::max(x0, command.clip.x), y0 = std::max(y0, command.clip.y);
            x1 = std::min(x1, command.clip.x + command.clip.width),
            y1 = std::min(y1, command.clip.y + command.clip.height);
        }
        // Requiring two more indices drops an incomplete triangle at the end; 7 indices give two
        // triangles.
        for (std::uint32_t t = command.firstIndex; t + 2 < command.firstIndex + command.indexCount; t += 3)
        {
            const UiVertex& a = list.vertices[list.indices[t]];
            const UiVertex& b = list.vertices[list.indices[t + 1]];
            const UiVertex& c = list.vertices[list.indices[t + 2]];
            // This is twice the signed area, and its sign depends on the winding.
            const float area = (b.position.x - a.position.x) * (c.position.y - a.position.y) -
                               (c.position.x - a.position.x) * (b.position.y - a.position.y);
            // A triangle without area covers nothing, and its area would be a divisor near zero
            // below.
            if (std::abs(area) < 1e-9f)
                continue;
            const int minX = std::max(
                x0, static_cast<int>(std::floor(std::min({a.position.x, b.position.x, c.position.x}))));
            const int maxX = std::min(
                x1 - 1, static_cast<int>(std::ceil(std::max({a.position.x, b.position.x, c.position.x}))));
            const int minY = std::max(
                y0, static_cast<int>(std::floor(std::min({a.position.y, b.position.y, c.position.y}))));
            const int maxY = std::min(
                y1 - 1, static_cast<int>(std::ceil(std::max({a.position.y, b.position.y, c.position.y}))));
            for (int y = minY; y <= maxY; ++y)
                for (int x = minX; x <= maxX; ++x)
                {
                    // Coverage is decided at the pixel's centre, hence the half.
                    const Vector2 p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
                    auto edge = [](const Vector2& u, const Vector2& v, const Vector2& q)
                    { return (v.x - u.x) * (q.y - u.y) - (q.x - u.x) * (v.y - u.y); };
                    // Dividing by the signed area makes the weights positive inside for either
                    // winding, and they add up to 1. For (0,0), (2,0), (0,2) the area is 4, and
                    // the centre (0.5, 0.5) gets 0.5, 0.25 and 0.25.
                    float wa = edge(b.position, c.position, p) / area;
                    float wb = edge(c.position, a.position, p) / area;
                    float wc = edge(a.position, b.position, p) / area;
                    if (wa < 0 || wb < 0 || wc < 0)
                        continue;
                    const Vector2 uv = a.uv * wa + b.uv * wb + c.uv * wc;
                    const Color ca = a.color.ToColor(), cb = b.color.ToColor(), cc = c.color.ToColor();
                    Color color{ca.r * wa + cb.r * wb + cc.r * wc, ca.g * wa + cb.g * wb + cc.g * wc,
                                ca.b * wa + cb.b * wb + cc.b * wc, ca.a * wa + cb.a * wb + cc.a * wc};
                    if (command.texture)
                    {
                        const Color texel = command.texture->GetPixelBilinear(uv.x, uv.y);
                        color = {color.r * texel.r, color.g * texel.g, color.b * texel.b, color.a * texel.a};
                    }
                    Color32& dst = pixels[static_cast<std::size_t>(y * width + x)];
                    const Color d = dst.ToColor();
                    const float alpha = color.a;
                    // The source is weighted by its alpha and the old pixel by the rest. The
                    // stored alpha is set to 1, so a painted pixel stays opaque.
                    dst = Color32::From({color.r * alpha + d.r * (1 - alpha),
                                         color.g * alpha + d.g * (1 - alpha),
                                         color.b * alpha + d.b * (1 - alpha), 1.0f});
                }
        }
    }
}

// The comparison is exact, so a pixel painted in the background colour is not counted.
int DrawListRaster::CountChanged() const
{
    return static_cast<int>(std::count_if(image_.Pixels().begin(), image_.Pixels().end(),
                                          [this](const Color32& c) { return !(c == background_); }));
}

} // namespace UiTest
