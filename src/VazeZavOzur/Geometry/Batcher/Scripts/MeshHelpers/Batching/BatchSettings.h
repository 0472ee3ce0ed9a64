#pragma once

#include "VazeZavOzur/Geometry/Batcher/Scripts/MeshHelpers/Batching/Settings/PivotsSettings.h"

namespace VazeZavOzur::Geometry::Batcher::Scripts::MeshHelpers::Batching
{

// Which attributes of the sources a combined mesh carries besides positions, normals and triangles.
// UV sets are filled in order: UV1 needs UV0, and the pivot set must be the next free one (or one already
// carried).
struct BatchSettings
{
    bool Colors = false;
    bool UV0 = false;
    bool UV1 = false;
    Settings::PivotsSettings Pivots;
};

} // namespace VazeZavOzur::Geometry::Batcher::Scripts::MeshHelpers::Batching
