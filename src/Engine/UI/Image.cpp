/*
 * Builds the triangles for a picture drawn whole, nine-sliced or partly filled. PopulateMesh picks
 * the path by image type, first fitting the rectangle to the sprite's aspect where that applies.
 * The fill paths describe the visible part as fractions of a unit square and map the same
 * fractions to both positions and texture coordinates, so a partial fill crops the picture instead
 * of squeezing it. Without a sprite the same geometry is made, with the fractions themselves as
 * texture coordinates.
 */
#include "Engine/UI/Image.h"

#include "Engine/Core/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Engine::UI
{
namespace
{
Vector2 PointIn(const Rect& rect, Vector2 fraction)
{
    return {rect.x + fraction.x * rect.width, rect.y + fraction.y * rect.height};
}

// Where a ray from the centre of the unit square at this angle (radians) leaves it.
Vector2 SquareEdge(float angle)
{
    const Vector2 d{std::cos(angle), std::sin(angle)};
    // Scales the larger component to exactly one half, which is the distance from the centre to a
    // side. At angle 0 the result is (1, 0.5); at 45 degrees both components reach one half and it
    // is the corner (1, 1). Sine and cosine are never both zero, so the divisor is not either.
    const float t = 0.5f / std::max(std::abs(d.x), std::abs(d.y));
    return Vector2(0.5f) + d * t;
}

// Angles run counter-clockwise from the right with y up, and each origin is the middle of its
// side.
float StartAngle(FillOrigin origin)
{
    switch (origin)
    {
    case FillOrigin::Right:
        return 0.0f;
    case FillOrigin::Top:
        return Math::Pi * 0.5f;
    case FillOrigin::Left:
        return Math::Pi;
    case FillOrigin::Bottom:
        break;
    }
    return Math::Pi * 1.5f;
}
} // namespace

void Image::SetFillAmount(float amount)
{
    // The fill code relies on this range: a radial sweep never exceeds one full turn, and straight
    // fills stay inside the rectangle.
    fillAmount_ = Math::Clamp01(amount);
}

void Image::SetNativeSize()
{
    if (!sprite)
        return;
    RectTransform& rect = GetRectTransform();
    // The anchors are brought together first, so that sizeDelta describes the whole size and not a
    // difference from a stretched span.
    rect.anchorMax = rect.anchorMin;
    rect.sizeDelta = sprite->Size();
}

std::shared_ptr<Texture2D> Image::MainTexture() const
{
    return sprite ? sprite->Texture() : nullptr;
}

Vector2 Image::UvAt(Vector2 fraction) const
{
    return sprite ? sprite->UvAt(fraction) : fraction;
}

Rect Image::DrawingRect(const Rect& rect) const
{
    // An empty rectangle is returned as it is, which also keeps a zero height out of the aspect
    // division below.
    if (!preserveAspect || !sprite || rect.width <= 0.0f || rect.height <= 0.0f)
        return rect;
    const float spriteAspect = sprite->Size().x / sprite->Size().y;
    const float rectAspect = rect.width / rect.height;
    Rect fitted = rect;
    if (spriteAspect > rectAspect)
    {
        fitted.height = rect.width / spriteAspect;
        fitted.y += (rect.height - fitted.height) * 0.5f;
    }
    else
    {
        // The rectangle is wider than the sprite, so the height stays and the width shrinks around
        // the centre: a square sprite in 200 by 100 becomes 100 wide, moved right by 50.
        fitted.width = rect.height * spriteAspect;
        fitted.x += (rect.width - fitted.width) * 0.5f;
    }
    return fitted;
}

void Image::PopulateMesh(UiMesh& mesh, const Rect& rect)
{
    const Color32 vertexColor = VertexColor();
    switch (type)
    {
    case ImageType::Sliced:
        if (sprite && sprite->HasBorder())
        {
            AddSliced(mesh, rect, vertexColor);
            return;
        }
        break;
    case ImageType::Filled:
        AddFilled(mesh, DrawingRect(rect), vertexColor);
        return;
    case ImageType::Simple:
        break;
    }
    // A sliced image without a border also ends up here and is stretched over the full rectangle,
    // since preserveAspect does not apply to that type.
    const Rect drawn = type == ImageType::Simple ? DrawingRect(rect) : rect;
    mesh.AddQuad(drawn.Min(), drawn.Max(), UvAt({0, 0}), UvAt({1, 1}), vertexColor);
}

void Image::AddSliced(UiMesh& mesh, const Rect& rect, Color32 vertexColor) const
{
    const Vector4 spriteBorder = sprite->Border();
    const float multiplier = pixelsPerUnitMultiplier > 0.0f ? pixelsPerUnitMultiplier : 1.0f;
    Vector4 border = spriteBorder / multiplier; // left, bottom, right, top in local units
    // Borders wider than the rectangle shrink together, so corners never overlap.
    const float horizontal = border.x + border.z, vertical = border.y + border.w;
    // Both sides use the sum taken before scaling, so they keep their proportion: borders 30 and
    // 10 in a width of 20 become 15 and 5, leaving no middle column.
    if (horizontal > rect.width && horizontal > 0.0f)
        border.x *= rect.width / horizontal, border.z *= rect.width / horizontal;
    if (vertical > rect.height && vertical > 0.0f)
        border.y *= rect.height / vertical, border.w *= rect.height / vertical;

    const Vector2 size = sprite->Size();
    const float xs[] = {rect.x, rect.x + border.x, rect.x + rect.width - border.z, rect.x + rect.width};
    const float ys[] = {rect.y, rect.y + border.y, rect.y + rect.height - border.w, rect.y + rect.height};
    // Texture cuts use the sprite's own border, not the scaled one, so the corners show the same
    // part of the picture whatever size they are drawn at.
    const float us[] = {0.0f, spriteBorder.x / size.x, 1.0f - spriteBorder.z / size.x, 1.0f};
    const float vs[] = {0.0f, spriteBorder.y / size.y, 1.0f - spriteBorder.w / size.y, 1.0f};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i)
        {
            // Skips columns and rows without extent, as happens when a side has no border or the
            // borders have used up the middle.
            if ((i == 1 && j == 1 && !fillCenter) || xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j])
                continue;
            mesh.AddQuad({xs[i], ys[j]}, {xs[i + 1], ys[j + 1]}, UvAt({us[i], vs[j]}),
                         UvAt({us[i + 1], vs[j + 1]}), vertexColor);
        }
}

void Image::AddFilled(UiMesh& mesh, const Rect& rect, Color32 vertexColor) const
{
    if (fillAmount_ <= 0.0f)
        return;
    if (fillMethod == FillMethod::Radial360)
    {
        AddRadial(mesh, rect, vertexColor);
        return;
    }
    // For example, 0.25 from the right gives low.x = 0.75 and high.x = 1. An origin that does not
    // belong to the axis acts as left or bottom.
    Vector2 low{0.0f}, high{1.0f};
    if (fillMethod == FillMethod::Horizontal)
    {
        if (fillOrigin == FillOrigin::Right)
            low.x = 1.0f - fillAmount_;
        else
            high.x = fillAmount_;
    }
    else
    {
        if (fillOrigin == FillOrigin::Top)
            low.y = 1.0f - fillAmount_;
        else
            high.y = fillAmount_;
    }
    mesh.AddQuad(PointIn(rect, low), PointIn(rect, high), UvAt(low), UvAt(high), vertexColor);
}

void Image::AddRadial(UiMesh& mesh, const Rect& rect, Color32 vertexColor) const
{
    if (fillAmount_ >= 1.0f)
    {
        mesh.AddQuad(rect.Min(), rect.Max(), UvAt({0, 0}), UvAt({1, 1}), vertexColor);
        return;
    }
    // A fan from the centre along the square's edge: the start point, every corner the sweep
    // passes, the end point. Angles are counted in the sweep's direction.
    const float direction = fillClockwise ? -1.0f : 1.0f;
    const float start = StartAngle(fillOrigin);
    const float sweep = fillAmount_ * 2.0f * Math::Pi;
    std::vector<Vector2> edge{SquareEdge(start)};
    // Corner angles relative to the start, in the sweep direction, in [0, 2 pi).
    std::vector<float> offsets;
    for (int corner = 0; corner < 4; ++corner)
    {
        const float cornerAngle = Math::Pi * (0.25f + 0.5f * static_cast<float>(corner));
        // fmod keeps the sign of its first operand, hence the correction below. Clockwise from the
        // top (90 degrees), the corner at 45 gets offset 45, and the corner at 135 gets -45, which
        // becomes 315.
        float offset = std::fmod(direction * (cornerAngle - start), 2.0f * Math::Pi);
        if (offset < 0.0f)
            offset += 2.0f * Math::Pi;
        // Strictly less, because a corner exactly at the end of the sweep is already added as the
        // end point.
        if (offset < sweep)
            offsets.push_back(offset);
    }
    // Corners were visited counter-clockwise from the top right, which need not be the order the
    // sweep meets them in; unsorted, the fan would fold over itself.
    std::sort(offsets.begin(), offsets.end());
    for (float offset : offsets)
        edge.push_back(SquareEdge(start + direction * offset));
    edge.push_back(SquareEdge(start + direction * sweep));

    const std::uint32_t centre = mesh.AddVertex(PointIn(rect, {0.5f, 0.5f}), UvAt({0.5f, 0.5f}), vertexColor);
    std::uint32_t previous = mesh.AddVertex(PointIn(rect, edge[0]), UvAt(edge[0]), vertexColor);
    for (std::size_t i = 1; i < edge.size(); ++i)
    {
        const std::uint32_t current = mesh.AddVertex(PointIn(rect, edge[i]), UvAt(edge[i]), vertexColor);
        // Counter-clockwise triangles whichever way the sweep runs.
        if (fillClockwise)
            mesh.AddTriangle(centre, current, previous);
        else
            mesh.AddTriangle(centre, previous, current);
        // Neighbouring triangles share this edge vertex, so the fan needs one new vertex per step.
        previous = current;
    }
}

} // namespace Engine::UI
