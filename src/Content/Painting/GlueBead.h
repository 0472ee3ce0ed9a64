#pragma once

#include "Content/Models/PathMesh.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"

#include <optional>
#include <vector>

namespace Engine
{
class Transform;
} // namespace Engine

namespace Content
{

// Leaves a bead of glue behind the glue gun as it travels the glue path: the bead shows up to
// the point of the path nearest the gun, and never shrinks.
class GlueBead : public Engine::Component
{
public:
    // The bead's path and surface normals, in `holder`'s space.
    std::vector<Engine::Vector3> path;
    std::vector<Engine::Vector3> normals;
    Engine::Transform* holder = nullptr;

    void LateUpdate() override;

    float Progress() const { return bead_ ? bead_->Progress() : 0.0f; }

private:
    std::optional<Models::PathMesh> bead_;
};

} // namespace Content
