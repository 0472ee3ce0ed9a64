#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Lighting.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/Mesh.h"
#include "Engine/Render/UiDrawList.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace Engine
{

class MeshRenderer;
class RenderTexture;
class SceneLighting;
class SceneObject;
class Transform;

// One sub-mesh to draw with one material. The mesh, the material and the world matrix stay
// valid until the next Collect of the frame that made the item, even when the scene lets go of
// them in between (the frame holds the mesh and material and keeps the matrices); the renderer
// is the scene's and only valid while the scene keeps it. Pointers keep the item small: lists
// of 100,000 items are written every frame.
struct DrawItem
{
    const MeshRenderer* renderer = nullptr;
    const Mesh* mesh = nullptr;
    int subMesh = 0;
    const Material* material = nullptr;
    const Matrix4x4* localToWorld = nullptr;
    // Distance of the mesh's bounds centre in front of the camera.
    float viewDepth = 0.0f;
};

// What one camera draws: its view and its opaque and transparent lists in draw order.
struct CameraPass
{
    const Camera* camera = nullptr;
    Matrix4x4 view{1.0f};
    Matrix4x4 projection{1.0f};
    Vector3 position{0.0f};
    Rect pixelRect;
    Vector2Int targetSize{0};
    std::shared_ptr<RenderTexture> target; // null: the screen
    CameraClear clearMode = CameraClear::Gradient;
    Color clearColor;
    Color gradientTop;
    Color gradientBottom;
    // By render queue, then scene order.
    std::vector<DrawItem> opaque;
    // By render queue, then back to front.
    std::vector<DrawItem> transparent;
    // With shadows on: the opaque items on the camera's layers that cast, seen or not (a caster
    // out of view still shades what is in view), in the opaque order.
    std::vector<DrawItem> shadowCasters;
};

// Everything a renderer draws in one frame, gathered from the loaded scenes: live renderers on
// active objects only, per camera in depth order, then the UI. Each camera keeps what its view
// volume may show: an item whose world box (the mesh bounds carried by its world matrix) lies
// wholly outside the camera's frustum is left out. Renderers share this traversal, so the
// headless renderer sees exactly what the GL renderer would draw.
struct RenderFrame
{
    Vector2Int screenSize{0};
    Lighting lighting;
    std::vector<CameraPass> cameras;
    UiDrawList ui;
    // UI commands of this frame dropped because they reach past the index or vertex lists.
    int droppedUiCommands = 0;

    void Collect();

private:
    // A live renderer with a filter mesh, in the walk's order, which decides the draw order
    // within a queue. The list is walked again only when SceneObject::HierarchyVersion() moves.
    // Split three ways, so that each pass over 100,000 of them reads only what it needs: what
    // every camera reads, the world matrices (the draw items point to them), and what tells
    // whether a matrix and box must be read again (the transform's stamp, the mesh's version).
    struct Drawable
    {
        const MeshRenderer* renderer;
        const Mesh* mesh;            // held by held_
        std::uint32_t firstMaterial; // into materials_
        std::uint32_t materialCount;
        int layer;
        Bounds worldBounds;
    };
    struct Placement
    {
        const Transform* transform;
        const Mesh* mesh;
        std::uint64_t worldStamp;
        std::uint64_t meshVersion;
    };

    // Sort key of a draw list: the stable order is the item's place in the unsorted list.
    struct DrawKey
    {
        int queue;
        float farFirst; // minus the view depth, or 0 when only the queue counts
        std::uint32_t index;
    };

    // Walks the loaded scenes for the drawables and the first live scene lighting.
    void Walk();
    // Adds the object's renderer (when live with a filter mesh) and its subtree's.
    void Visit(const SceneObject& object);
    template <class T> void Hold(const std::shared_ptr<T>& owner);
    void RefreshBounds();
    // The camera's items among the drawables, culled by its frustum and sorted.
    void Fill(CameraPass& pass);
    // Orders the list by queue (then back to front when byDepth), keeping the list's order
    // among equals; sorts small keys, so each item moves once.
    void Order(std::vector<DrawItem>& items, bool byDepth);
    void CheckUi();

    std::vector<Drawable> drawables_;
    std::vector<Matrix4x4> worlds_;
    std::vector<Placement> placements_;
    std::vector<const Material*> materials_;
    // What the drawables and this frame's items point to, held until the next walk; the last
    // few held are remembered, so that neighbours sharing a mesh or material hold it once.
    std::vector<std::shared_ptr<const void>> held_;
    std::array<const void*, 4> recentlyHeld_{};
    std::size_t nextRecent_ = 0;
    const SceneLighting* sceneLighting_ = nullptr;
    std::uint64_t walkedVersion_ = 0; // the hierarchy version the drawables were walked at
    // Transform::LatestStamp() when the kept matrices were last brought up to date.
    std::uint64_t refreshedStamp_ = 0;
    // Kept between frames so that a steady scene allocates nothing.
    std::vector<DrawKey> keys_;
    std::vector<DrawItem> sorted_;
};

} // namespace Engine
