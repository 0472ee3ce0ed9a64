/*
 * Edits and queries a mesh's CPU arrays and index lists, giving the mesh a fresh version number
 * with each edit made here. GetBounds compares that number with the one its box was worked out
 * for, and derived results are looked up by it, so code that writes the public arrays directly has
 * to call MarkModified afterwards. SetTriangles checks indices against the vertices present at
 * that moment, so the vertices go in first.
 */
#include "Engine/Render/Mesh.h"

#include <atomic>
#include <stdexcept>

namespace Engine
{

std::uint64_t Mesh::NextVersion()
{
    // Meshes are built on workers too.
    static std::atomic<std::uint64_t> last{0};
    // The first version is 1, so the 0 that boundsVersion_ starts with matches no mesh.
    return ++last;
}

void Mesh::SetSubMeshCount(int count)
{
    // Zero and negative counts still leave one sub-mesh. Shrinking drops the index lists past the
    // new end; growing adds empty ones.
    subMeshes_.resize(static_cast<std::size_t>(count < 1 ? 1 : count));
    MarkModified();
}

const std::vector<std::uint32_t>& Mesh::GetTriangles(int subMesh) const
{
    if (subMesh < 0 || subMesh >= SubMeshCount())
        throw std::out_of_range("Mesh '" + name + "' has no sub-mesh " + std::to_string(subMesh));
    return subMeshes_[static_cast<std::size_t>(subMesh)];
}

void Mesh::SetTriangles(std::vector<std::uint32_t> indices, int subMesh)
{
    // Both checks run before anything is stored, so a rejected list leaves the mesh unchanged.
    if (indices.size() % 3 != 0)
        throw std::invalid_argument("Mesh '" + name + "': index count is not a multiple of 3");
    for (std::uint32_t index : indices)
        if (index >= vertices.size())
            throw std::out_of_range("Mesh '" + name + "': index " + std::to_string(index) +
                                    " past the vertices");
    // Setting sub-mesh 2 on a mesh that has one grows it to three and leaves sub-mesh 1 empty.
    if (subMesh >= SubMeshCount())
        SetSubMeshCount(subMesh + 1);
    subMeshes_[static_cast<std::size_t>(subMesh)] = std::move(indices);
    MarkModified();
}

std::vector<std::uint32_t> Mesh::Triangles() const
{
    std::vector<std::uint32_t> all;
    for (const auto& list : subMeshes_)
        all.insert(all.end(), list.begin(), list.end());
    return all;
}

void Mesh::SetUv(int channel, const std::vector<Vector2>& values)
{
    // at() throws std::out_of_range for a channel outside 0..7.
    auto& target = uv.at(static_cast<std::size_t>(channel));
    target.resize(values.size());
    for (std::size_t i = 0; i < values.size(); ++i)
        target[i] = Vector4(values[i], 0.0f, 0.0f);
    MarkModified();
}

std::vector<Vector2> Mesh::GetUv2(int channel) const
{
    const auto& source = uv.at(static_cast<std::size_t>(channel));
    std::vector<Vector2> values(source.size());
    for (std::size_t i = 0; i < source.size(); ++i)
        values[i] = Vector2(source[i]);
    return values;
}

void Mesh::RecalculateNormals()
{
    normals.assign(vertices.size(), Vector3(0.0f));
    for (const auto& list : subMeshes_)
    {
        for (std::size_t i = 0; i + 2 < list.size(); i += 3)
        {
            const Vector3& a = vertices[list[i]];
            const Vector3& b = vertices[list[i + 1]];
            const Vector3& c = vertices[list[i + 2]];
            // Clockwise front faces in a left-handed world: (b - a) x (c - a) points outward.
            const Vector3 n = glm::cross(b - a, c - a);
            // The cross product is as long as twice the triangle's area, so large triangles pull a
            // shared vertex's normal harder than small ones.
            normals[list[i]] += n;
            normals[list[i + 1]] += n;
            normals[list[i + 2]] += n;
        }
    }
    for (auto& n : normals)
    {
        // Vertices that no triangle uses, or only degenerate ones, sum to about zero; they get an
        // upward normal instead of a division by zero.
        const float length = glm::length(n);
        n = length > 1e-12f ? n / length : Vector3(0, 1, 0);
    }
    MarkModified();
}

void Mesh::RecalculateBounds()
{
    // Runs even when the version is unchanged, so it also picks up vertices edited without
    // MarkModified.
    bounds_ = Bounds::Of(vertices);
    boundsVersion_ = version_;
}

const Bounds& Mesh::GetBounds() const
{
    if (boundsVersion_ != version_)
    {
        bounds_ = Bounds::Of(vertices);
        boundsVersion_ = version_;
    }
    return bounds_;
}

void Mesh::Clear()
{
    vertices.clear();
    normals.clear();
    colors.clear();
    tangents.clear();
    for (auto& channel : uv)
        channel.clear();
    // One empty sub-mesh stays, so GetTriangles(0) keeps working on a cleared mesh.
    subMeshes_.assign(1, {});
    MarkModified();
}

} // namespace Engine
