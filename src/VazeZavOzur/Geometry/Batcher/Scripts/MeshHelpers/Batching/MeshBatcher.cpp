/*
 * Appends one sub-mesh of a source to a SimpleMesh builder, converting it from the source's space
 * to that of the part object. The vertex limit is tested before anything is written, so after a
 * false result the caller can retry with an empty builder. Each optional attribute is added with
 * one entry per source vertex, even where the source lacks it. The filter must have a mesh and the
 * sub-mesh index must exist; PatchMaterialBatcher checks both before it calls Batch.
 */
#include "VazeZavOzur/Geometry/Batcher/Scripts/MeshHelpers/Batching/MeshBatcher.h"

#include "Engine/Core/Transform.h"
#include "Engine/Render/Mesh.h"
#include "Engine/Render/MeshFilter.h"
#include "VazeZavOzur/Geometry/Data/SimpleMesh.h"

#include <vector>

namespace VazeZavOzur::Geometry::Batcher::Scripts::MeshHelpers::Batching
{

using Engine::Vector3;
using Engine::Vector4;

bool MeshBatcher::Batch(const BatchSettings& settings, Data::SimpleMesh& simpleMesh,
                        const Engine::MeshFilter& filter, int submeshIndex, const Engine::Transform& parent)
{
    const Engine::Mesh& mesh = *filter.GetMesh();
    // A total of exactly 65000 still fits: with 60000 held, 5000 more pass and 5001 do not.
    if (static_cast<int>(mesh.vertices.size()) + simpleMesh.VCount() > MaxVertices)
        return false;

    const Engine::Matrix4x4 toParent =
        parent.WorldToLocalMatrix() * filter.GetTransform().LocalToWorldMatrix();
    const Engine::Quaternion turn = glm::inverse(parent.Rotation()) * filter.GetTransform().Rotation();
    std::vector<Vector3> normalsSource;
    const std::vector<Vector3>* sourceNormals = &mesh.normals;
    if (mesh.normals.size() != mesh.vertices.size())
    {
        // Recalculated on a copy, because the mesh belongs to the source and must not change.
        Engine::Mesh copy = mesh;
        copy.RecalculateNormals();
        normalsSource = std::move(copy.normals);
        sourceNormals = &normalsSource;
    }
    std::vector<Vector3> positions(mesh.vertices.size());
    std::vector<Vector3> normals(mesh.vertices.size());
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i)
    {
        // The w of 1 applies the translation to positions; normals are only turned.
        positions[i] = Vector3(toParent * Vector4(mesh.vertices[i], 1.0f));
        normals[i] = turn * (*sourceNormals)[i];
    }
    simpleMesh.AddTris(mesh.GetTriangles(submeshIndex), false);
    simpleMesh.AddVertices(positions);
    simpleMesh.AddNormals(normals);

    if (settings.UV0)
        MergeUVs(0, simpleMesh, mesh);
    if (settings.UV1)
        MergeUVs(1, simpleMesh, mesh);
    if (settings.Colors)
    {
        if (mesh.colors.size() == mesh.vertices.size())
            simpleMesh.AddColors(mesh.colors);
        else
            simpleMesh.AddColors(std::vector<Engine::Color>(mesh.vertices.size(), Engine::Color::White()));
    }
    if (settings.Pivots.Write)
    {
        // The source's own origin in part space, one value for all its vertices, so the combined
        // mesh still records where each object stood.
        const Vector3 pivot = parent.InverseTransformPoint(filter.GetTransform().Position());
        WritePivot(mesh, pivot, simpleMesh, settings.Pivots.UVIndex);
    }
    return true;
}

void MeshBatcher::MergeUVs(int channel, Data::SimpleMesh& simpleMesh, const Engine::Mesh& mesh)
{
    // One entry per vertex whatever the source holds, so later sources stay aligned.
    std::vector<Vector4> uvs = mesh.uv[static_cast<std::size_t>(channel)];
    uvs.resize(mesh.vertices.size(), Vector4(0.0f));
    simpleMesh.AddUV(uvs, channel);
}

void MeshBatcher::WritePivot(const Engine::Mesh& mesh, const Vector3& pivot, Data::SimpleMesh& intoMesh,
                             int intoChannel)
{
    intoMesh.AddUV(std::vector<Vector4>(mesh.vertices.size(), Vector4(pivot, 0.0f)), intoChannel);
}

} // namespace VazeZavOzur::Geometry::Batcher::Scripts::MeshHelpers::Batching
