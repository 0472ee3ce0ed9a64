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
};

// Everything a renderer draws in one frame, gathered from the loaded scenes: live renderers on
// active objects only, per camera in depth order, then the UI. Renderers share this traversal,
// so the headless renderer sees exactly what the GL renderer would draw.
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
    void CheckUi();
};

} // namespace Engine
