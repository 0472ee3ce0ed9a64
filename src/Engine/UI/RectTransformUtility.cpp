/*
 * Converts between a rectangle's local space, the screen and other rectangles. Sizes and matrices
 * are found by recursion up the parents, ending at a live root canvas, which supplies its own size
 * and scale. Sizes come straight from anchors and size deltas, while matrices use the stored local
 * transforms, so positions are as fresh as the last layout pass.
 */
#include "Engine/UI/RectTransformUtility.h"

#include "Engine/Core/RectTransform.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Screen.h"
#include "Engine/UI/Canvas.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace Engine::UI
{
namespace
{
const RectTransform* ParentRect(const RectTransform& rect)
{
    const SceneObject* parent = rect.GetSceneObject().Parent();
    return parent ? parent->GetRectTransform() : nullptr;
}

// A nested canvas gives null here and is treated like an ordinary rectangle.
const Canvas* RootCanvasOf(const RectTransform& rect)
{
    const Canvas* canvas = rect.GetSceneObject().FindLiveRole<Canvas>();
    return canvas && canvas->IsRootCanvas() ? canvas : nullptr;
}

Vector2 SizeOf(const RectTransform& rect)
{
    if (const Canvas* canvas = RootCanvasOf(rect))
        return canvas->Size();
    const RectTransform* parent = ParentRect(rect);
    const Vector2 parentSize = parent ? SizeOf(*parent) : Vector2(0.0f);
    // The anchors take a share of the parent and sizeDelta is added: anchors 0 to 1 in a parent
    // 400 wide with a delta of -20 give 380. Without a parent rectangle the size is sizeDelta
    // alone.
    return (rect.anchorMax - rect.anchorMin) * parentSize + rect.sizeDelta;
}
} // namespace

Rect RectTransformUtility::LocalRect(const RectTransform& rect)
{
    const Vector2 size = SizeOf(rect);
    return {-rect.pivot.x * size.x, -rect.pivot.y * size.y, size.x, size.y};
}

Matrix4x4 RectTransformUtility::LocalToScreen(const RectTransform& rect)
{
    if (const Canvas* canvas = RootCanvasOf(rect))
    {
        const float scale = canvas->ScaleFactor();
        const Vector3 centre{Screen::Width() * 0.5f, Screen::Height() * 0.5f, 0.0f};
        // Built from the canvas values instead of the stored transform; it matches what
        // LayoutRebuilder writes into the root.
        return glm::scale(glm::translate(Matrix4x4(1.0f), centre), Vector3(scale, scale, 1.0f));
    }
    const RectTransform* parent = ParentRect(rect);
    const Matrix4x4 parentMatrix = parent ? LocalToScreen(*parent) : Matrix4x4(1.0f);
    return parentMatrix * rect.LocalMatrix();
}

Rect RectTransformUtility::ScreenRect(const RectTransform& rect)
{
    return Bounds(LocalToScreen(rect), LocalRect(rect));
}

bool RectTransformUtility::ScreenPointToLocalPoint(const RectTransform& rect, Vector2 screenPoint,
                                                   Vector2& localPoint)
{
    const Matrix4x4 m = LocalToScreen(rect);
    // The 2D part: columns 0, 1 and the translation.
    const float a = m[0][0], b = m[1][0], c = m[0][1], d = m[1][1];
    // Zero when the rectangle is flattened, for example by a scale of 0 on one axis. No inverse
    // exists then, and localPoint is left untouched.
    const float determinant = a * d - b * c;
    if (std::abs(determinant) < 1e-12f)
        return false;
    const Vector2 p = screenPoint - Vector2(m[3][0], m[3][1]);
    // Inverse of the 2 by 2 part: with scale 2 and translation (100, 50), the point (140, 90)
    // gives p = (40, 40), determinant 4 and local (20, 20).
    localPoint = {(d * p.x - b * p.y) / determinant, (-c * p.x + a * p.y) / determinant};
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint)
{
    Vector2 local;
    return ScreenPointToLocalPoint(rect, screenPoint, local) && LocalRect(rect).Contains(local);
}

Rect RectTransformUtility::RectInSpaceOf(const RectTransform& rect, const RectTransform& space)
{
    // Goes by way of the screen: out of rect's space, then back through the inverse of the other's
    // matrix.
    const Matrix4x4 toSpace = glm::inverse(LocalToScreen(space)) * LocalToScreen(rect);
    return Bounds(toSpace, LocalRect(rect));
}

Vector2 RectTransformUtility::TransformPoint(const Matrix4x4& m, Vector2 p)
{
    return {m[0][0] * p.x + m[1][0] * p.y + m[3][0], m[0][1] * p.x + m[1][1] * p.y + m[3][1]};
}

Rect RectTransformUtility::Bounds(const Matrix4x4& m, const Rect& local)
{
    // All four corners are needed because a rotation can make any of them the outermost: a square
    // of side 10 turned by 45 degrees has bounds about 14.1 wide.
    const Vector2 corners[] = {
        TransformPoint(m, local.Min()), TransformPoint(m, {local.x + local.width, local.y}),
        TransformPoint(m, local.Max()), TransformPoint(m, {local.x, local.y + local.height})};
    Vector2 low = corners[0], high = corners[0];
    for (const Vector2& c : corners)
    {
        low = glm::min(low, c);
        high = glm::max(high, c);
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

Rect RectTransformUtility::Intersect(const Rect& a, const Rect& b)
{
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    // Rectangles that do not meet give a size of 0, not a negative one: spans 0 to 10 and 20 to 30
    // yield x0 = 20, x1 = 10 and width 0.
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

} // namespace Engine::UI
