#include "Engine/Render/RenderFrame.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Screen.h"
#include "Engine/Core/Transform.h"
#include "Engine/Render/Frustum.h"
#include "Engine/Render/MeshFilter.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/SceneLighting.h"

#include <algorithm>

namespace Engine
{
namespace
{
bool ByQueue(const DrawItem& a, const DrawItem& b)
{
    return a.material->renderQueue < b.material->renderQueue;
}

// A cleared list that keeps its storage, for the next frame's items.
std::vector<DrawItem> Reuse(std::vector<DrawItem>& items)
{
    items.clear();
    return std::move(items);
}
} // namespace

void RenderFrame::Visit(const SceneObject& object, const SceneLighting*& sceneLighting)
{
    if (!object.IsActiveSelf())
        return;
    if (!sceneLighting)
        if (const auto* found = object.FindRole<SceneLighting>(); found && found->IsActiveAndEnabled())
            sceneLighting = found;
    if (const auto* renderer = object.FindRole<MeshRenderer>(); renderer && renderer->IsActiveAndEnabled())
        if (const auto* filter = object.FindRole<MeshFilter>();
            filter && filter->GetMesh() && !filter->GetMesh()->vertices.empty())
        {
            const Matrix4x4 world = object.GetTransform().LocalToWorldMatrix();
            candidates_.push_back({renderer, &filter->GetMesh(), world,
                                   filter->GetMesh()->GetBounds().Transformed(world), object.Layer()});
        }
    for (const auto& child : object.Children())
        Visit(*child, sceneLighting);
}

void RenderFrame::Fill(CameraPass& pass) const
{
    const Camera& camera = *pass.camera;
    const Frustum frustum(pass.projection * pass.view);
    const bool shadows = lighting.shadowStrength > 0.0f;
    for (const Candidate& c : candidates_)
    {
        if (!camera.cullingMask.Contains(c.layer))
            continue;
        const Mesh& mesh = **c.mesh;
        const bool seen = frustum.Intersects(c.worldBounds);
        const bool casts = shadows && c.renderer->castShadows;
        if (!seen && !casts)
            continue;
        const float depth = (pass.view * Vector4(c.worldBounds.center, 1.0f)).z;
        const auto& materials = c.renderer->SharedMaterials();
        for (int sub = 0; sub < mesh.SubMeshCount(); ++sub)
        {
            if (sub >= static_cast<int>(materials.size()) || !materials[static_cast<std::size_t>(sub)] ||
                mesh.GetTriangles(sub).empty())
                continue;
            const auto& material = materials[static_cast<std::size_t>(sub)];
            DrawItem item{c.renderer, *c.mesh, sub, material, c.localToWorld, depth};
            if (casts && !material->transparent)
                pass.shadowCasters.push_back(item);
            if (seen)
                (material->transparent ? pass.transparent : pass.opaque).push_back(std::move(item));
        }
    }
    // Most scenes draw everything in one queue: then the walk's order already is the order.
    for (auto* list : {&pass.opaque, &pass.shadowCasters})
        if (!std::is_sorted(list->begin(), list->end(), ByQueue))
            std::stable_sort(list->begin(), list->end(), ByQueue);
    std::stable_sort(pass.transparent.begin(), pass.transparent.end(),
                     [](const DrawItem& a, const DrawItem& b)
                     {
                         if (a.material->renderQueue != b.material->renderQueue)
                             return a.material->renderQueue < b.material->renderQueue;
                         return a.viewDepth > b.viewDepth;
                     });
}

void RenderFrame::Collect()
{
    screenSize = {Screen::Width(), Screen::Height()};

    candidates_.clear();
    const SceneLighting* sceneLighting = nullptr;
    SceneManager& scenes = SceneManager::Instance();
    std::vector<Scene*> all = scenes.LoadedScenes();
    all.push_back(&scenes.PersistentScene());
    for (const Scene* scene : all)
        for (const SceneObject* root : scene->RootObjects())
            Visit(*root, sceneLighting);
    lighting = sceneLighting ? sceneLighting->lighting : Lighting{};

    std::vector<const Camera*> order(Camera::AllCameras().begin(), Camera::AllCameras().end());
    std::stable_sort(order.begin(), order.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    cameras.resize(order.size());
    for (std::size_t i = 0; i < order.size(); ++i)
    {
        const Camera& camera = *order[i];
        CameraPass& pass = cameras[i];
        pass = CameraPass{&camera,
                          camera.WorldToCameraMatrix(),
                          camera.ProjectionMatrix(),
                          camera.GetTransform().Position(),
                          camera.PixelRect(),
                          camera.TargetSize(),
                          camera.targetTexture,
                          camera.clearMode,
                          camera.clearColor,
                          camera.gradientTop,
                          camera.gradientBottom,
                          Reuse(pass.opaque),
                          Reuse(pass.transparent),
                          Reuse(pass.shadowCasters)};
        Fill(pass);
    }
    // The candidates point into the scenes, which the UI's layout callbacks below may change.
    candidates_.clear();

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
