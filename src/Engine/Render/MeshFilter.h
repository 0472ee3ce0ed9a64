/*
 * Holds the mesh an object shows, by shared pointer so that several filters can show the same one,
 * and reports each SetMesh call as a hierarchy change.
 */
#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Render/Mesh.h"

#include <memory>

namespace Engine
{

// Which mesh an object draws.
class MeshFilter : public Component
{
public:
    MeshFilter() = default;
    explicit MeshFilter(std::shared_ptr<Mesh> mesh) : mesh_(std::move(mesh)) {}

    const std::shared_ptr<Mesh>& GetMesh() const { return mesh_; }
    void SetMesh(std::shared_ptr<Mesh> mesh)
    {
        mesh_ = std::move(mesh);
        // Reported even when the same mesh is set again.
        SceneObject::NoteHierarchyChange();
    }

private:
    std::shared_ptr<Mesh> mesh_;
};

} // namespace Engine
