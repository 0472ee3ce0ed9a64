#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Render/Lighting.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/Mesh.h"

#include <memory>
#include <string>

namespace Engine
{
class Camera;
class SceneObject;
class Transform;
} // namespace Engine

namespace Content::Models
{

// A piece of the set: a mesh with its material, built relative to `position` (where it stands
// in the world).
struct SetPiece
{
    std::string name;
    std::shared_ptr<Engine::Mesh> mesh;
    std::shared_ptr<Engine::Material> material;
    Engine::Vector3 position{0.0f};
    bool castsShadows = true;

    // The same piece for another caller: the mesh is shared (it is never changed), the material
    // its own.
    SetPiece Copy() const
    {
        return {name, mesh, material ? material->Clone() : nullptr, position, castsShadows};
    }
};

// The workshop the shoe is repaired in. World layout: the shoe stands at the origin on the
// turntable (top at y = 0), the turntable on the podium, the podium on the workbench; the
// camera starts at -z looking at the shoe's side, the backdrop curves up behind at +z.
class Workshop
{
public:
    static constexpr float WorkbenchTop = -0.62f;
    // Starts building the set pieces on a worker; the first call of each builder takes its
    // piece from there, later calls a copy sharing its mesh (see Prefetched).
    static void Prefetch();

    // The round pedestal under the turntable.
    static SetPiece Podium();
    // The disc the shoe stands on (top at y = 0), with a rim and a soft mat.
    static SetPiece Turntable();
    // A wide wooden bench top with a cutting mat.
    static SetPiece Workbench();
    // A cyclorama (floor curving up into a wall) in soft warm grey, far behind; not a caster.
    static SetPiece Backdrop();

    // Soft studio light with shadows from the key light over the work area.
    static Engine::Lighting StudioLighting();
    // Field of view that keeps the horizontal view on every portrait shape, clip planes and the
    // backdrop gradient of the workshop's camera.
    static void SetUpCamera(Engine::Camera& camera);
    // The default camera place and target of the start view.
    static inline const Engine::Vector3 CameraStartPosition{0.0f, 3.0f, -7.5f};
    static inline const Engine::Vector3 CameraStartLookAt{0.0f, 0.35f, 0.0f};

    // Scene objects for a piece (mesh filter and renderer), under `parent`.
    static Engine::SceneObject& Place(const SetPiece& piece, Engine::Transform* parent = nullptr);
    // A "Lighting" object carrying StudioLighting, under `parent`.
    static Engine::SceneObject& AddLighting(Engine::Transform* parent = nullptr);
};

} // namespace Content::Models
