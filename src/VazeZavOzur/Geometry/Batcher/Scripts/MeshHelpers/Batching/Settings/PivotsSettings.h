#pragma once

namespace VazeZavOzur::Geometry::Batcher::Scripts::MeshHelpers::Batching::Settings
{

// Whether each source object's pivot is written into a UV set of the combined mesh, and which set.
struct PivotsSettings
{
    bool Write = false;
    int UVIndex = 0;
};

} // namespace VazeZavOzur::Geometry::Batcher::Scripts::MeshHelpers::Batching::Settings
