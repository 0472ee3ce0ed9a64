#include "Engine/Render/RenderFrame.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Screen.h"
#include "Engine/Core/Transform.h"
#include "Engine/Render/MeshFilter.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/SceneLighting.h"

#include <algorithm>

namespace Engine
{
namespace
{
struct Candidate
{
    const MeshRenderer* renderer;
    std::shared_ptr<Mesh> mesh;
    Matrix4x4 localToWorld;
    int layer;
};

struct Gatherer
{
    std::vector<Candidate> candidates;
    const SceneLighting* lighting = nullptr;

    void Visit(const SceneObject& object)
    {
        if (!object.IsActiveSelf())
            return;
        if (!lighting)
            if (const auto* found = object.GetComponent<SceneLighting>();
                found && found->IsActiveAndEnabled())
                lighting = found;
        const auto* renderer = object.GetComponent<MeshRenderer>();
        const auto* filter = object.GetComponent<MeshFilter>();
        if (renderer && renderer->IsActiveAndEnabled() && filter && filter->GetMesh() &&
            !filter->GetMesh()->vertices.empty())
            candidates.push_back(
                {renderer, filter->GetMesh(), object.GetTransform().LocalToWorldMatrix(), object.Layer()});
        for (const auto& child : object.Children())
            Visit(*child);
    }
};

CameraPass MakePass(const Camera& camera, const std::vector<Candidate>& candidates)
{
    CameraPass pass;
    pass.camera = &camera;
    pass.view = camera.WorldToCameraMatrix();
    pass.projection = camera.ProjectionMatrix();
    pass.position = camera.GetTransform().Position();
    pass.pixelRect = camera.PixelRect();
    pass.targetSize = camera.TargetSize();
    pass.target = camera.targetTexture;
    pass.clearMode = camera.clearMode;
    pass.clearColor = camera.clearColor;
    pass.gradientTop = camera.gradientTop;
    pass.gradientBottom = camera.gradientBottom;

    for (const Candidate& c : candidates)
    {
        if (!camera.cullingMask.Contains(c.layer))
            continue;
        const Vector3 centre = Vector3(c.localToWorld * Vector4(c.mesh->GetBounds().center, 1.0f));
        const float depth = (pass.view * Vector4(centre, 1.0f)).z;
        const auto& materials = c.renderer->SharedMaterials();
        for (int sub = 0; sub < c.mesh->SubMeshCount(); ++sub)
        {
            if (sub >= static_cast<int>(materials.size()) || !materials[static_cast<std::size_t>(sub)] ||
                c.mesh->GetTriangles(sub).empty())
                continue;
            const auto& material = materials[static_cast<std::size_t>(sub)];
            DrawItem item{c.renderer, c.mesh, sub, material, c.localToWorld, depth};
            (material->transparent ? pass.transparent : pass.opaque).push_back(std::move(item));
        }
    }
    std::stable_sort(pass.opaque.begin(), pass.opaque.end(),
                     [](const DrawItem& a, const DrawItem& b)
                     { return a.material->renderQueue < b.material->renderQueue; });
    std::stable_sort(pass.transparent.begin(), pass.transparent.end(),
                     [](const DrawItem& a, const DrawItem& b)
                     {
                         if (a.material->renderQueue != b.material->renderQueue)
                             return a.material->renderQueue < b.material->renderQueue;
                         return a.viewDepth > b.viewDepth;
                     });
    return pass;
}
} // namespace

void RenderFrame::Collect()
{
    screenSize = {Screen::Width(), Screen::Height()};
    cameras.clear();

    Gatherer gatherer;
    SceneManager& scenes = SceneManager::Instance();
    std::vector<Scene*> all = scenes.LoadedScenes();
    all.push_back(&scenes.PersistentScene());
    for (const Scene* scene : all)
        for (const SceneObject* root : scene->RootObjects())
            gatherer.Visit(*root);
    lighting = gatherer.lighting ? gatherer.lighting->lighting : Lighting{};

    std::vector<const Camera*> order(Camera::AllCameras().begin(), Camera::AllCameras().end());
    std::stable_sort(order.begin(), order.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    for (const Camera* camera : order)
        cameras.push_back(MakePass(*camera, gatherer.candidates));

    UiDrawList::Collect(ui);
    CheckUi();
}

void RenderFrame::CheckUi()
{
    const int before = droppedUiCommands;
    const std::size_t vertexCount = ui.vertices.size();
    const std::size_t indexCount = ui.indices.size();
    const auto bad = [&](const UiDrawCommand& c)
    {
        const std::size_t first = c.firstIndex;
        if (first > indexCount || c.indexCount > indexCount - first)
            return true;
        const auto begin = ui.indices.begin() + static_cast<std::ptrdiff_t>(first);
        return std::any_of(begin, begin + c.indexCount,
                           [vertexCount](std::uint32_t i) { return i >= vertexCount; });
    };
    droppedUiCommands = static_cast<int>(std::erase_if(ui.commands, bad));
    // Once per change, not every frame of a persisting fault.
    if (droppedUiCommands > 0 && droppedUiCommands != before)
        Log::Error("UI draw list: " + std::to_string(droppedUiCommands) +
                   " command(s) reach past the index or vertex lists and are not drawn");
}

} // namespace Engine
