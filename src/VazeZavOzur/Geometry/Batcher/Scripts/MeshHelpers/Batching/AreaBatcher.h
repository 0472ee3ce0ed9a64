#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"
#include "Engine/Render/Bounds.h"
#include "VazeZavOzur/Geometry/Batcher/Scripts/MeshHelpers/Batching/BatchSettings.h"
#include "VazeZavOzur/Geometry/Batcher/Scripts/MeshHelpers/Batching/PatchBatcher.h"

#include <vector>

namespace VazeZavOzur::Geometry::Batcher::Scripts::MeshHelpers::Batching
{

// Combines static scenery: a box around the batching root is cut into a grid of cells, the mesh objects
// whose positions fall into a cell are merged material by material into that cell's patches, and the
// sources are switched off. Disposing destroys the patches and switches the sources back on.
class AreaBatcher : public Engine::Component
{
public:
    Engine::Vector3 center{0.0f};
    Engine::Vector3 boundingBox{10.0f};
    glm::ivec3 segmentCounts{1, 1, 1};
    BatchSettings settings;
    Engine::Ref<Engine::Transform> batchingRoot;
    Engine::Ref<Engine::Transform> patchesRoot;

    // The editor's reaction to edited settings: counts of (0, 0, 0) become (1, 1, 1), a missing batching
    // root becomes this object, a missing patches root is created as the child "PatchesRoot"; then Init().
    void OnValidate();

    // Builds the cells and sorts the sources into them. A source on a face shared by several cells goes to
    // the first cell built (x, then y, then z). Counts below 1 log an error and build no cells.
    void Init();
    // Dispose, Init, then every cell's patches in index order.
    void Batch();
    void Dispose();
    // Destroys every child of the patches root and switches on every mesh object under the batching root.
    void ManualDispose();

    const std::vector<Engine::Ref<Engine::MeshFilter>>& Patches() const { return patchesFilters_; }
    bool Batched() const { return !patchesFilters_.empty(); }
    // The cells by index.
    const std::vector<PatchBatcher>& Cells() const { return patches_; }
    // What the editor view draws as wire boxes: each cell, and the whole area.
    std::vector<Engine::Bounds> CellBounds() const;
    Engine::Bounds AreaBounds() const;

private:
    std::vector<Engine::Ref<Engine::MeshFilter>> patchesFilters_;
    std::vector<PatchBatcher> patches_;
};

} // namespace VazeZavOzur::Geometry::Batcher::Scripts::MeshHelpers::Batching
