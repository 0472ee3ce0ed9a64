/*
 * Walks a canvas tree from the root down, turning each active rectangle into a local position and
 * a screen matrix, and collects the graphics into batches. Each object is sized and placed before
 * its layout controllers run, and those run before its children are visited, since they write the
 * values the children are then placed by. A table that outlives the pass remembers the last
 * written positions, so that moves made from outside can be recognised.
 */
#include "Engine/UI/LayoutRebuilder.h"

#include "Engine/Core/RectTransform.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Screen.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/ILayoutController.h"
#include "Engine/UI/ILayoutSelfController.h"
#include "Engine/UI/Mask.h"
#include "Engine/UI/RectTransformUtility.h"

#include <cstdint>
#include <glm/gtc/matrix_transform.hpp>
#include <unordered_map>

namespace Engine::UI
{
namespace
{
// What the last pass wrote into a rectangle's local position, to tell outside moves apart.
struct Placement
{
    // The generation tells whether the slot still holds the same rectangle; the parent's slot and
    // generation do the same for its parent.
    std::uint32_t generation = 0;
    std::uint32_t parentSlot = 0;
    std::uint32_t parentGeneration = 0;
    Vector2 written{0.0f};
};

std::unordered_map<std::uint32_t, Placement>& Placements()
{
    static std::unordered_map<std::uint32_t, Placement> placements;
    return placements;
}

// Writes the pivot position into the local position. Slots are reused, so the table holds at
// most one entry per registry slot and needs no pruning.
void Place(RectTransform& rect, Vector2 pivotPosition)
{
    const SceneObject* parent = rect.GetSceneObject().Parent();
    const std::uint32_t parentSlot = parent ? parent->Slot() : 0;
    const std::uint32_t parentGeneration = parent ? parent->Generation() : 0;
    Placement& placement = Placements()[rect.Slot()];
    const Vector3 local = rect.LocalPosition();
    // A difference counts as an outside move just when rectangle and parent are the same as last
    // time. On a first pass or after a re-parent there is nothing valid to compare with, and the
    // computed position is written.
    if (placement.generation == rect.Generation() && placement.parentSlot == parentSlot &&
        placement.parentGeneration == parentGeneration && Vector2(local) != placement.written)
    {
        const Vector2 moved = Vector2(local) - placement.written;
        // If the last pass wrote (100, 50) and a tween set (130, 50), then (30, 0) goes into both
        // the anchored position, to last into later passes, and this pass's result.
        rect.anchoredPosition += moved;
        pivotPosition += moved;
    }
    // Layout is flat, so the z set by others is kept.
    rect.SetLocalPosition({pivotPosition, local.z});
    placement = {rect.Generation(), parentSlot, parentGeneration, pivotPosition};
}

} // namespace

// One walk down a root canvas (a friend of Graphic, to note the canvas scale).
struct LayoutPass
{
    std::vector<CanvasBatch>& batches;
    float scale; // screen pixels per canvas unit

    std::size_t NewBatch(Canvas& canvas)
    {
        batches.push_back({&canvas, canvas.sortingOrder, {}});
        // An index rather than a reference, because the vector may reallocate when a nested canvas
        // adds its own batch.
        return batches.size() - 1;
    }

    void VisitChildren(const SceneObject& object, const Matrix4x4& matrix, const Rect& rect, bool clipped,
                       const Rect& clip, std::size_t batch)
    {
        for (const auto& child : object.Children())
            Visit(*child, matrix, rect, clipped, clip, batch);
    }

    static void SetLayouts(const SceneObject& object, const Rect& own)
    {
        object.ForEachRole<ILayoutController>(true, [&own](ILayoutController& c) { c.SetLayout(own); });
    }

    void AddGraphic(Graphic& graphic, const Matrix4x4& matrix, const Rect& own, bool clipped,
                    const Rect& clip, std::size_t batch, const Mask* mask)
    {
        graphic.canvasScale_ = scale;
        // A graphic hidden by its mask is still recorded, with its last flag false.
        batches[batch].nodes.push_back(
            {&graphic, matrix, own, clipped, clip, !mask || mask->showMaskGraphic});
    }

    void Visit(SceneObject& object, const Matrix4x4& parentMatrix, const Rect& parentRect, bool clipped,
               Rect clip, std::size_t batch)
    {
        RectTransform* rect = object.GetRectTransform();
        // Leaves out the whole subtree, so a child below an object without a rectangle is not laid
        // out either.
        if (!object.IsActiveSelf() || !rect)
            return;
        Graphic* graphic = object.FindLiveRole<Graphic>();
        const Mask* mask = object.FindLiveRole<Mask>();
        Canvas* canvas = object.FindLiveRole<Canvas>();
        // Has to run before RectIn, which reads the size these controllers may change.
        object.ForEachRole<ILayoutSelfController>(true, [](ILayoutSelfController& c) { c.SetLayoutSelf(); });

        const Rect inParent = rect->RectIn(parentRect);
        const Vector2 size{inParent.width, inParent.height};
        Place(*rect, inParent.Min() + rect->pivot * size);
        // The rectangle in the object's own space, where the pivot is the origin: size 200 by 100
        // with a centred pivot gives (-100, -50, 200, 100).
        const Rect own{-rect->pivot.x * size.x, -rect->pivot.y * size.y, size.x, size.y};
        const Matrix4x4 matrix = parentMatrix * rect->LocalMatrix();

        // Comes before the graphic is added, so a sorting canvas's own graphic lands in the new
        // batch along with its children.
        if (canvas && canvas->overrideSorting)
            batch = NewBatch(*canvas);
        if (graphic)
            AddGraphic(*graphic, matrix, own, clipped, clip, batch, mask);
        // Follows AddGraphic, so a mask does not clip its own graphic. Clip and clipped are copies
        // of the caller's values, so the change reaches the children but not the siblings.
        if (mask)
        {
            const Rect bounds = RectTransformUtility::Bounds(matrix, own);
            clip = clipped ? RectTransformUtility::Intersect(clip, bounds) : bounds;
            clipped = true;
        }
        SetLayouts(object, own);
        VisitChildren(object, matrix, own, clipped, clip, batch);
    }
};

void LayoutRebuilder::Rebuild(Canvas& rootCanvas, std::vector<CanvasBatch>& batches)
{
    SceneObject& object = rootCanvas.GetSceneObject();
    RectTransform* rect = object.GetRectTransform();
    if (!rect)
        return;
    const float scale = rootCanvas.ScaleFactor();
    const Vector2 size = rootCanvas.Size();
    // The root has no parent rectangle to be computed from, so it is pinned to the screen centre
    // with the canvas's size and scale, replacing any values set by hand.
    rect->anchorMin = rect->anchorMax = rect->pivot = {0.5f, 0.5f};
    rect->anchoredPosition = {0.0f, 0.0f};
    rect->sizeDelta = size;
    rect->SetLocalPosition({Screen::Width() * 0.5f, Screen::Height() * 0.5f, 0.0f});
    rect->SetLocalRotation(Quaternion(1, 0, 0, 0));
    rect->SetLocalScale({scale, scale, 1.0f});

    LayoutPass pass{batches, scale};
    const std::size_t batch = pass.NewBatch(rootCanvas);
    const Rect own{-size.x * 0.5f, -size.y * 0.5f, size.x, size.y};
    const Matrix4x4 matrix = rect->LocalMatrix();
    if (Graphic* graphic = object.FindLiveRole<Graphic>())
        pass.AddGraphic(*graphic, matrix, own, false, {}, batch, nullptr);
    LayoutPass::SetLayouts(object, own);
    pass.VisitChildren(object, matrix, own, false, {}, batch);
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& rect)
{
    Canvas* canvas = rect.GetSceneObject().GetComponentInParent<Canvas>();
    if (!canvas)
        return;
    // The batches are thrown away; what counts is the positions and sizes written on the way. The
    // pass covers the whole root canvas, not just the given rectangle.
    std::vector<CanvasBatch> scratch;
    Rebuild(*canvas->RootCanvas(), scratch);
}

} // namespace Engine::UI
