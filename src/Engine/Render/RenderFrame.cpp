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
#include <cmath>
#include <limits>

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

void RenderFrame::Walk()
{
    drawables_.clear();
    worlds_.clear();
    placements_.clear();
    materials_.clear();
    held_.clear();
    recentlyHeld_.fill(nullptr);
    sceneLighting_ = nullptr;
    SceneManager& scenes = SceneManager::Instance();
    std::vector<Scene*> all = scenes.LoadedScenes();
    all.push_back(&scenes.PersistentScene());
    for (const Scene* scene : all)
        for (const SceneObject* root : scene->RootObjects())
            Visit(*root);
    walkedVersion_ = SceneObject::HierarchyVersion();
    // Reading a matrix makes no new stamp, so every kept one is current.
    refreshedStamp_ = Transform::LatestStamp();
}

void RenderFrame::Visit(const SceneObject& object)
{
    if (!object.IsActiveSelf())
        return;
    if (!sceneLighting_)
        if (const auto* found = object.FindRole<SceneLighting>(); found && found->IsActiveAndEnabled())
            sceneLighting_ = found;
    if (const auto* renderer = object.FindRole<MeshRenderer>(); renderer && renderer->IsActiveAndEnabled())
        if (const auto* filter = object.FindRole<MeshFilter>(); filter && filter->GetMesh())
        {
            // A mesh without vertices stays in the list: it is skipped per frame, since it may
            // be filled in place. The matrix is read here, while the object is at hand, so the
            // refresh of this frame skips the transforms.
            const auto& materials = renderer->SharedMaterials();
            const Mesh* mesh = filter->GetMesh().get();
            const Transform& transform = object.GetTransform();
            const Matrix4x4 world = transform.LocalToWorldMatrix();
            drawables_.push_back({renderer, mesh, static_cast<std::uint32_t>(materials_.size()),
                                  static_cast<std::uint32_t>(materials.size()), object.Layer(),
                                  mesh->GetBounds().Transformed(world)});
            worlds_.push_back(world);
            placements_.push_back({&transform, mesh, transform.WorldStamp(), mesh->Version()});
            Hold(filter->GetMesh());
            for (const auto& material : materials)
            {
                Hold(material);
                materials_.push_back(material.get());
            }
        }
    for (const auto& child : object.Children())
        Visit(*child);
}

template <class T> void RenderFrame::Hold(const std::shared_ptr<T>& owner)
{
    if (!owner || std::find(recentlyHeld_.begin(), recentlyHeld_.end(), owner.get()) != recentlyHeld_.end())
        return;
    held_.push_back(owner);
    recentlyHeld_[nextRecent_++ % recentlyHeld_.size()] = owner.get();
}

void RenderFrame::RefreshBounds()
{
    // While no transform anywhere has changed, only the meshes can have: the transforms, all
    // over the heap, are left alone.
    const bool moved = Transform::LatestStamp() != refreshedStamp_;
    refreshedStamp_ = Transform::LatestStamp();
    // Else asking for the stamps a few drawables ahead lets the misses overlap.
    constexpr std::size_t ahead = 32;
    for (std::size_t i = 0; i < placements_.size(); ++i)
    {
        if (moved && i + ahead < placements_.size())
            __builtin_prefetch(&placements_[i + ahead].transform->WorldStamp());
        Placement& p = placements_[i];
        if ((!moved || p.transform->WorldStamp() == p.worldStamp) && p.mesh->Version() == p.meshVersion)
            continue;
        // Reading the matrix validates it; the stamp stays until the next change.
        worlds_[i] = p.transform->LocalToWorldMatrix();
        drawables_[i].worldBounds = p.mesh->GetBounds().Transformed(worlds_[i]);
        p.worldStamp = p.transform->WorldStamp();
        p.meshVersion = p.mesh->Version();
    }
}

void RenderFrame::Fill(CameraPass& pass)
{
    const Camera& camera = *pass.camera;
    const Frustum frustum(pass.projection * pass.view);
    const bool shadows = lighting.shadowStrength > 0.0f;
    for (std::size_t i = 0; i < drawables_.size(); ++i)
    {
        const Drawable& d = drawables_[i];
        if (!camera.cullingMask.Contains(d.layer))
            continue;
        const Mesh& mesh = *d.mesh;
        if (mesh.vertices.empty())
            continue;
        const bool seen = frustum.Intersects(d.worldBounds);
        const bool casts = shadows && d.renderer->castShadows;
        if (!seen && !casts)
            continue;
        const float depth = (pass.view * Vector4(d.worldBounds.center, 1.0f)).z;
        const int count = std::min(mesh.SubMeshCount(), static_cast<int>(d.materialCount));
        for (int sub = 0; sub < count; ++sub)
        {
            const Material* material = materials_[d.firstMaterial + static_cast<std::uint32_t>(sub)];
            if (!material || mesh.GetTriangles(sub).empty())
                continue;
            const DrawItem item{d.renderer, &mesh, sub, material, &worlds_[i], depth};
            if (casts && !material->transparent)
                pass.shadowCasters.push_back(item);
            if (seen)
                (material->transparent ? pass.transparent : pass.opaque).push_back(item);
        }
    }
    Order(pass.opaque, false);
    Order(pass.shadowCasters, false);
    Order(pass.transparent, true);
}

void RenderFrame::Order(std::vector<DrawItem>& items, bool byDepth)
{
    // Most scenes draw everything in one queue: then the walk's order already is the order.
    if (byDepth ? items.size() < 2 : std::is_sorted(items.begin(), items.end(), ByQueue))
        return;
    keys_.clear();
    for (std::size_t i = 0; i < items.size(); ++i)
    {
        const float farFirst = byDepth ? -items[i].viewDepth : 0.0f;
        // A total order even for a broken matrix: such items go last.
        keys_.push_back({items[i].material->renderQueue,
                         std::isnan(farFirst) ? std::numeric_limits<float>::infinity() : farFirst,
                         static_cast<std::uint32_t>(i)});
    }
    std::sort(keys_.begin(), keys_.end(),
              [](const DrawKey& a, const DrawKey& b)
              {
                  if (a.queue != b.queue)
                      return a.queue < b.queue;
                  if (a.farFirst != b.farFirst)
                      return a.farFirst < b.farFirst;
                  return a.index < b.index;
              });
    sorted_.clear();
    for (const DrawKey& key : keys_)
        sorted_.push_back(items[key.index]);
    items.swap(sorted_);
}

void RenderFrame::Collect()
{
    screenSize = {Screen::Width(), Screen::Height()};

    if (walkedVersion_ != SceneObject::HierarchyVersion())
        Walk();
    RefreshBounds();
    lighting = sceneLighting_ ? sceneLighting_->lighting : Lighting{};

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
    // The UI's layout callbacks below may change the scenes: the next Collect sees it in the
    // hierarchy version before it follows any drawable.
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
