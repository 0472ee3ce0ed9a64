#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Render/Texture2D.h"

#include <functional>
#include <vector>

namespace Engine::UI
{

// Draws anti-aliased shapes into an area of a texture. A shape is a signed distance function
// in pixels (negative inside) over the area's own coordinates: origin at its bottom-left
// corner, y up, pixel centres at half-pixel offsets. A pixel's coverage is the part of it the
// shape's edge leaves inside, so edges come out smooth at any size.
class SpritePainter
{
public:
    using Shape = std::function<float(Vector2)>;

    // The area must lie inside the texture.
    SpritePainter(Texture2D& texture, PixelRect area);

    // Composites the colour over what is already there, weighted by coverage.
    void Fill(const Shape& shape, Color color);
    // The same with a vertical gradient from the area's bottom to its top.
    void FillGradient(const Shape& shape, Color bottom, Color top);
    // A soft fill: full colour inside, fading to nothing over `falloff` pixels outside.
    void FillSoft(const Shape& shape, Color color, float falloff);
    // Gives fully transparent pixels the colour of an opaque neighbour, so that bilinear
    // filtering at the shapes' edges blends towards the shape colour and not towards black.
    void BleedEdges(int passes = 2);

    static Shape Circle(Vector2 centre, float radius);
    static Shape RoundedBox(Vector2 centre, Vector2 halfSize, float radius);
    // A closed polygon; winding does not matter.
    static Shape Polygon(std::vector<Vector2> points);
    static Shape Capsule(Vector2 a, Vector2 b, float radius);
    // A polyline of capsules.
    static Shape Stroke(std::vector<Vector2> points, float radius);
    static Shape Union(Shape a, Shape b);
    static Shape Subtract(Shape from, Shape hole);
    // Grows (positive) or shrinks (negative) a shape.
    static Shape Grow(Shape shape, float amount);
    // The band of the given half width around a shape's edge.
    static Shape Outline(Shape shape, float halfWidth);
    // The shape turned by degrees around a point.
    static Shape Rotate(Shape shape, Vector2 centre, float degrees);

private:
    template <class ColorAt> void Paint(const Shape& shape, ColorAt colorAt, float falloff);

    Texture2D& texture_;
    PixelRect area_;
};

} // namespace Engine::UI
