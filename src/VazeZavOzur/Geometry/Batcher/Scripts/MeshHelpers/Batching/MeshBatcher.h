#pragma once

#include "Engine/Core/Math.h"
#include "VazeZavOzur/Geometry/Batcher/Scripts/MeshHelpers/Batching/BatchSettings.h"

namespace Engine
{
class Mesh;
class MeshFilter;
class Transform;
} // namespace Engine

namespace VazeZavOzur::Geometry::Data
{
class SimpleMesh;
}

namespace VazeZavOzur::Geometry::Batcher::Scripts::MeshHelpers::Batching
{

// Merges one sub-mesh of one source into a combined mesh, in the local space of the part object.
class MeshBatcher
{
public:
    // Combined meshes stay within a 16-bit index format.
    static constexpr int MaxVertices = 65000;

    // False, changing nothing, when the merge would pass MaxVertices. The source's full vertex set is
    // added even when the sub-mesh uses only some of it. A source without normals gets its recalculated
    // normals and, with Colors on, one without colours gets white, so the attributes stay aligned.
    static bool Batch(const BatchSettings& settings, Data::SimpleMesh& simpleMesh,
                      const Engine::MeshFilter& filter, int submeshIndex, const Engine::Transform& parent);
    // Appends UV set `channel` of the mesh (zeros when it has none) to the same set of the builder.
    static void MergeUVs(int channel, Data::SimpleMesh& simpleMesh, const Engine::Mesh& mesh);
    // Appends (pivot, 0) once per vertex of the mesh to set `intoChannel` of the builder.
    static void WritePivot(const Engine::Mesh& mesh, const Engine::Vector3& pivot, Data::SimpleMesh& intoMesh,
                           int intoChannel);
};

} // namespace VazeZavOzur::Geometry::Batcher::Scripts::MeshHelpers::Batching
