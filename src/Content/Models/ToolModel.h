#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/Mesh.h"

#include <memory>
#include <vector>

namespace Content::Models
{

// A tool as one mesh with one material per sub-mesh, in the tool's own space, and the point it
// works from. Sub-mesh 0 is vertex-coloured; colourMaterial (when not -1) is the index of the
// material a game tints with the paint colour.
struct ToolModel
{
    std::shared_ptr<Engine::Mesh> mesh;
    std::vector<std::shared_ptr<Engine::Material>> materials;
    // The needle's point, the glue nozzle, the spray nozzle, the sponge face, the water nozzle.
    Engine::Vector3 tip{0.0f};
    // The unit direction the tool works in (what comes out of the tip goes this way).
    Engine::Vector3 aim{0.0f, -1.0f, 0.0f};
    int colourMaterial = -1;

    // The same tool for another caller: the mesh is shared (it is never changed), the materials
    // its own (a game tints one).
    ToolModel Copy() const
    {
        ToolModel copy = *this;
        for (auto& material : copy.materials)
            if (material)
                material = material->Clone();
        return copy;
    }
};

} // namespace Content::Models
