#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Lighting.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/Mesh.h"
#include "Engine/Render/UiDrawList.h"

#include <memory>
#include <vector>

namespace Engine
{

class MeshRenderer;
class RenderTexture;
class SceneLighting;
class SceneObject;

// One sub-mesh to draw with one material.
struct DrawItem
{
    const MeshRenderer* renderer = nullptr;
    std::shared_ptr<Mesh> mesh;
    int subMesh = 0;
    std::shared_ptr<Material> material;
    Matrix4x4 localToWorld{1.0f};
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
    // One live renderer found by the walk, before any camera looks at it.
    struct Candidate
    {
        const MeshRenderer* renderer;
        const std::shared_ptr<Mesh>* mesh; // the filter's, alive while the frame is collected
        Matrix4x4 localToWorld;
        Bounds worldBounds;
        int layer;
    };

    // Adds the object's renderer (when live and drawable) and its subtree's to the candidates;
    // notes the first live scene lighting.
    void Visit(const SceneObject& object, const SceneLighting*& sceneLighting);
    // The camera's items among the candidates, culled by its frustum and sorted.
    void Fill(CameraPass& pass) const;
    void CheckUi();

    // Kept between frames so that a steady scene allocates nothing.
    std::vector<Candidate> candidates_;
};

} // namespace Engine
