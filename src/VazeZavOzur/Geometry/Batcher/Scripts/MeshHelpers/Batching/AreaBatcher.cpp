/*
 * Shares out the mesh objects below a root among grid cells and has each cell merge its part. Init
 * gathers the active sources, lays out the boxes and creates one PatchBatcher per cell; Batch then
 * runs these with the common settings, and Dispose reverses the result. Batching switches sources
 * off and Init sees only active ones, so Batch has to dispose before it rebuilds the cells. Cells
 * keep track of their own patches, while the patches root, when set, is their parent, which gives
 * ManualDispose a second way to clear them.
 */
#include "VazeZavOzur/Geometry/Batcher/Scripts/MeshHelpers/Batching/AreaBatcher.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace VazeZavOzur::Geometry::Batcher::Scripts::MeshHelpers::Batching
{

using Engine::Vector3;

namespace
{
// Inclusive on both faces, as the engine's box test.
bool Contains(const Engine::Bounds& box, const Vector3& p)
{
    const Vector3 min = box.Min();
    const Vector3 max = box.Max();
    return p.x >= min.x && p.y >= min.y && p.z >= min.z && p.x <= max.x && p.y <= max.y && p.z <= max.z;
}
} // namespace

void AreaBatcher::OnValidate()
{
    // Only (0, 0, 0) is replaced; a mix such as (0, 2, 2) stays and is rejected by Init.
    if (segmentCounts == glm::ivec3(0))
        segmentCounts = glm::ivec3(1);
    if (!batchingRoot)
        batchingRoot = &GetTransform();
    if (!patchesRoot)
    {
        Engine::SceneObject* root = Engine::SceneObject::Create("PatchesRoot", &GetTransform());
        root->GetTransform().SetLocalScale(Vector3(1.0f));
        root->GetTransform().SetLocalPosition(Vector3(0.0f));
        patchesRoot = &root->GetTransform();
    }
    Init();
}

void AreaBatcher::Init()
{
    patches_.clear();
    if (!batchingRoot)
    {
        Engine::Log::Error("AreaBatcher on '" + GetSceneObject().Name() + "' has no batching root");
        return;
    }
    if (segmentCounts.x < 1 || segmentCounts.y < 1 || segmentCounts.z < 1)
    {
        Engine::Log::Error("AreaBatcher on '" + GetSceneObject().Name() +
                           "': segment counts must be at least 1");
        return;
    }

    // Sources: mesh objects under the root, active ones only, patches excluded, paired with their renderers.
    std::vector<Engine::MeshFilter*> filters;
    std::vector<Engine::MeshRenderer*> renderers;
    const Engine::Transform* patchParent = patchesRoot.Get();
    for (Engine::MeshFilter* filter :
         batchingRoot->GetSceneObject().GetComponentsInChildren<Engine::MeshFilter>())
    {
        // With the default roots from OnValidate the patches hang below the batching root, so the
        // search finds them too; without this test they would be merged again as sources.
        if (patchParent && filter->GetTransform().GetParent() == patchParent)
            continue;
        auto* renderer = filter->GetSceneObject().GetComponent<Engine::MeshRenderer>();
        if (!renderer)
        {
            Engine::Log::Error("AreaBatcher: '" + filter->GetSceneObject().Name() +
                               "' has a mesh filter but no mesh renderer and is left out");
            continue;
        }
        filters.push_back(filter);
        renderers.push_back(renderer);
    }

    const glm::ivec3 counts = segmentCounts;
    const Vector3 cell = boundingBox / Vector3(counts);
    // Half a cell before the area's lower corner, so that adding x + 1 cells lands on a cell's
    // centre: size 10 in 2 cells around 0 gives cell 5, origin -7.5 and centres -2.5 and 2.5.
    const Vector3 origin = batchingRoot->Position() - cell / 2.0f - boundingBox / 2.0f + center;
    std::vector<Engine::Bounds> boxes(static_cast<std::size_t>(counts.x * counts.y * counts.z));
    // x runs fastest: with counts (2, 3, 4), cell (1, 2, 3) is 1 + 4 + 18 = 23, the last of 24.
    auto indexOf = [&counts](int x, int y, int z) { return x + y * counts.x + z * counts.x * counts.y; };
    for (int x = 0; x < counts.x; ++x)
        for (int y = 0; y < counts.y; ++y)
            for (int z = 0; z < counts.z; ++z)
                boxes[indexOf(x, y, z)] = {origin + cell * Vector3(x + 1, y + 1, z + 1), cell};

    // Each source goes to the first cell, in build order, whose box contains its position. Only the cells
    // around the one its coordinates fall into can contain it, so those are the only ones tested.
    std::vector<std::vector<std::size_t>> members(boxes.size());
    const Vector3 areaMin = origin + cell * 0.5f;
    for (std::size_t s = 0; s < filters.size(); ++s)
    {
        const Vector3 p = filters[s]->GetTransform().Position();
        const Vector3 u = (p - areaMin) / cell;
        glm::ivec3 low;
        glm::ivec3 high;
        bool inside = true;
        for (int axis = 0; axis < 3; ++axis)
        {
            // A flat area (no thickness along this axis) holds the points on its plane: the box test
            // decides there, over every cell along the axis.
            if (cell[axis] == 0.0f)
            {
                low[axis] = 0;
                high[axis] = counts[axis] - 1;
                continue;
            }
            // Must come before the cast below, as converting NaN or a huge float to int is
            // undefined. The margin of one cell leaves points near the edge to the exact box test.
            if (!std::isfinite(u[axis]) || u[axis] < -1.0f ||
                u[axis] > static_cast<float>(counts[axis]) + 1.0f)
            {
                inside = false;
                break;
            }
            // A point on a shared face lies in two boxes, so both neighbours are tried: with 2
            // cells, u = 1 gives k = 1 and the range 0..1, and cell 0 wins.
            const int k = static_cast<int>(std::floor(u[axis]));
            low[axis] = std::max(0, k - 1);
            high[axis] = std::min(counts[axis] - 1, k + 1);
        }
        if (!inside)
            continue;
        bool placed = false;
        for (int x = low.x; x <= high.x && !placed; ++x)
            for (int y = low.y; y <= high.y && !placed; ++y)
                for (int z = low.z; z <= high.z && !placed; ++z)
                    if (Contains(boxes[indexOf(x, y, z)], p))
                    {
                        members[indexOf(x, y, z)].push_back(s);
                        placed = true;
                    }
    }

    patches_.reserve(boxes.size());
    for (std::size_t index = 0; index < boxes.size(); ++index)
    {
        std::vector<Engine::MeshFilter*> cellFilters;
        std::vector<Engine::MeshRenderer*> cellRenderers;
        for (std::size_t s : members[index])
        {
            cellFilters.push_back(filters[s]);
            cellRenderers.push_back(renderers[s]);
        }
        // Empty cells get a PatchBatcher too, so positions in patches_ match the grid index, which
        // also goes into the patch names.
        patches_.emplace_back(cellFilters, cellRenderers, patchesRoot.Get(), boxes[index],
                              std::to_string(index));
    }
}

void AreaBatcher::Batch()
{
    Dispose();
    Init();
    for (auto& patch : patches_)
        patch.Batch(settings);
    // Read back from the hierarchy, not from the cells; Batched() is true only while this list has
    // entries.
    patchesFilters_.clear();
    if (patchesRoot)
        for (Engine::MeshFilter* filter :
             patchesRoot->GetSceneObject().GetComponentsInChildren<Engine::MeshFilter>(true))
            patchesFilters_.emplace_back(filter);
}

void AreaBatcher::Dispose()
{
    patchesFilters_.clear();
    for (auto& patch : patches_)
        patch.Dispose();
    // Also removes patches the present cells do not know, such as those made before OnValidate
    // rebuilt the cells.
    ManualDispose();
}

void AreaBatcher::ManualDispose()
{
    // Destroying child 0 shortens the list, which is what ends the loop. Patches go first, so the
    // pass below no longer finds them when their root lies under the batching root.
    if (patchesRoot)
        while (patchesRoot->ChildCount() > 0)
            Engine::Object::DestroyImmediate(&patchesRoot->GetChild(0)->GetSceneObject());
    if (batchingRoot)
        for (Engine::MeshFilter* filter :
             batchingRoot->GetSceneObject().GetComponentsInChildren<Engine::MeshFilter>(true))
            filter->GetSceneObject().SetActive(true);
}

std::vector<Engine::Bounds> AreaBatcher::CellBounds() const
{
    std::vector<Engine::Bounds> bounds;
    for (const auto& patch : patches_)
        bounds.push_back(patch.Bounds());
    return bounds;
}

Engine::Bounds AreaBatcher::AreaBounds() const
{
    // Until a root is set, this object's own position stands in, matching the default OnValidate
    // picks.
    const Vector3 root = batchingRoot ? batchingRoot->Position() : GetTransform().Position();
    return {root + center, boundingBox};
}

} // namespace VazeZavOzur::Geometry::Batcher::Scripts::MeshHelpers::Batching
