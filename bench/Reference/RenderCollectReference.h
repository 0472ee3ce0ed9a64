/*
 * Flattens the scenes' drawable objects into one candidate list, then builds a pass per camera
 * from it by filtering on layer, splitting by submesh and sorting. Draw items hold raw pointers to
 * the list's matrices and to meshes it co-owns, so the list must be complete before the first pass
 * is made and must outlive the passes. Renderers and materials are not kept alive by it.
 */
#pragma once

// The first-written scene collection, kept as the yardstick for RenderFrame::Collect: a walk
// that looks each object's components up with casts and hands every renderer to every camera,
// without culling. Same items as the current collection for what is in view.

#include "Engine/Core/Scene.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/MeshFilter.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/RenderFrame.h"

#include <algorithm>
#include <vector>

namespace RenderCollectReference
{
using namespace Engine;

struct Candidate
{
    const MeshRenderer* renderer;
    std::shared_ptr<Mesh> mesh;
    Matrix4x4 localToWorld;
    int layer;
};

inline void Visit(const SceneObject& object, std::vector<Candidate>& candidates)
{
    // Returning here drops the whole subtree, so an active child under an inactive parent is not
    // collected.
    if (!object.IsActiveSelf())
        return;
    const auto* renderer = object.GetComponent<MeshRenderer>();
    const auto* filter = object.GetComponent<MeshFilter>();
    if (renderer && renderer->IsActiveAndEnabled() && filter && filter->GetMesh() &&
        !filter->GetMesh()->vertices.empty())
        candidates.push_back(
            {renderer, filter->GetMesh(), object.GetTransform().LocalToWorldMatrix(), object.Layer()});
    // Children are visited even when this object draws nothing; parents come first, an order the
    // stable sorts keep for ties.
    for (const auto& child : object.Children())
        Visit(*child, candidates);
}

inline CameraPass MakePass(const Camera& camera, const std::vector<Candidate>& candidates)
{
    CameraPass pass;
    pass.camera = &camera;
    pass.view = camera.WorldToCameraMatrix();
    pass.projection = camera.ProjectionMatrix();
    for (const Candidate& c : candidates)
    {
        if (!camera.cullingMask.Contains(c.layer))
            continue;
        // The w of 1 lets the translation apply. All submeshes of a mesh share this one depth,
        // taken at the bounds' centre.
        const Vector3 centre = Vector3(c.localToWorld * Vector4(c.mesh->GetBounds().center, 1.0f));
        const float depth = (pass.view * Vector4(centre, 1.0f)).z;
        const auto& materials = c.renderer->SharedMaterials();
        for (int sub = 0; sub < c.mesh->SubMeshCount(); ++sub)
        {
            // The size test must come first, as it guards the index; a submesh without a material
            // or triangles yields no item.
            if (sub >= static_cast<int>(materials.size()) || !materials[static_cast<std::size_t>(sub)] ||
                c.mesh->GetTriangles(sub).empty())
                continue;
            const auto& material = materials[static_cast<std::size_t>(sub)];
            // `c` has to be a reference into the list: the address of a loop copy's matrix would
            // dangle after the iteration.
            DrawItem item{c.renderer, c.mesh.get(), sub, material.get(), &c.localToWorld, depth};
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
                         // Larger view z goes first within a queue, so 12 precedes 5; equal depths
                         // keep submesh and traversal order.
                         return a.viewDepth > b.viewDepth;
                     });
    return pass;
}

// The passes' items point to the candidates' matrices.
struct Frame
{
    // Moving a Frame keeps this buffer and the pointers into it valid; a copy's passes would still
    // point into the source's candidates.
    std::vector<Candidate> candidates;
    std::vector<CameraPass> passes;
};

// Every enabled camera's pass, in depth order (the UI left out).
inline Frame Collect()
{
    Frame frame;
    std::vector<Candidate>& candidates = frame.candidates;
    SceneManager& scenes = SceneManager::Instance();
    std::vector<Scene*> all = scenes.LoadedScenes();
    all.push_back(&scenes.PersistentScene());
    for (const Scene* scene : all)
        for (const SceneObject* root : scene->RootObjects())
            Visit(*root, candidates);
    // Sorting a copy leaves the camera registry's own order alone, and cameras of equal depth keep
    // that order.
    std::vector<const Camera*> order(Camera::AllCameras().begin(), Camera::AllCameras().end());
    std::stable_sort(order.begin(), order.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    for (const Camera* camera : order)
        frame.passes.push_back(MakePass(*camera, candidates));
    return frame;
}

} // namespace RenderCollectReference
