/*
 * Keeps the live canvases and event systems in one shared state and runs the UI's share of each
 * frame. The first registration hooks the input phase and the draw list provider; once nothing is
 * left registered, the hooks are removed. Both hooks call Refresh first, which rebuilds the
 * batches and sorts them back to front. RaycastAll walks those batches backwards to find what is
 * under a point, and BuildDrawList walks them forwards to append triangles, so both depend on an
 * earlier Refresh and compute no layout themselves.
 */
#include "Engine/UI/UiSystem.h"

#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/Font.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/ImmediateGui.h"
#include "Engine/UI/LayoutRebuilder.h"
#include "Engine/UI/MeshModifier.h"
#include "Engine/UI/RectTransformUtility.h"

#include <algorithm>
#include <cmath>

namespace Engine::UI
{
namespace
{
struct State
{
    std::vector<Canvas*> canvases;
    // In order of registration. The last one is the current one, so removing it hands the role
    // back to the one before.
    std::vector<EventSystem*> eventSystems;
    std::vector<CanvasBatch> batches;
    Runtime* runtime = nullptr;
    Runtime::HandlerId inputHandler = 0;
    UiMesh mesh;
};

State& S()
{
    static State state;
    return state;
}

} // namespace

// A non-null runtime marks the hooks as in place, so a registration after the first does nothing
// here.
void UiSystem::HookFrame()
{
    State& s = S();
    if (s.runtime)
        return;
    // The UI coming up is the start-up moment to report a missing font, once and clearly.
    Font::TryDefault();
    s.runtime = &Runtime::Current();
    s.inputHandler = s.runtime->AddFrameHandler(FramePhase::Input,
                                                []
                                                {
                                                    UiSystem::Refresh();
                                                    if (EventSystem* events = EventSystem::Current())
                                                        events->Process();
                                                    ImmediateGui::RunInputPass();
                                                });
    UiDrawList::SetProvider(
        [](UiDrawList& list)
        {
            UiSystem::Refresh();
            UiSystem::BuildDrawList(list);
            ImmediateGui::RunDrawPass(list);
        });
}

void UiSystem::UnhookFrameWhenIdle()
{
    State& s = S();
    // ImmediateGui shares these hooks, so its users keep them alive even with no canvas or event
    // system left.
    if (!s.runtime || !s.canvases.empty() || !s.eventSystems.empty() || ImmediateGui::AnyRegistered())
        return;
    // The handler id belongs to the runtime that issued it. If that runtime is gone or another has
    // taken its place, there is nothing to remove.
    if (Runtime::Exists() && &Runtime::Current() == s.runtime)
        s.runtime->RemoveFrameHandler(s.inputHandler);
    UiDrawList::SetProvider(nullptr);
    s.runtime = nullptr;
    s.batches.clear();
}

namespace
{
// Rounds outwards, so a partly covered pixel stays inside the clip: x 10.4 with width 5.2 gives 10
// to 16, a width of 6. A negative size becomes 0.
PixelRect ToPixels(const Rect& r)
{
    const int x0 = static_cast<int>(std::floor(r.x)), y0 = static_cast<int>(std::floor(r.y));
    const int x1 = static_cast<int>(std::ceil(r.x + r.width)),
              y1 = static_cast<int>(std::ceil(r.y + r.height));
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

bool SameClip(const UiDrawCommand& c, bool clipped, const PixelRect& clip)
{
    return c.clipped == clipped && (!clipped || (c.clip.x == clip.x && c.clip.y == clip.y &&
                                                 c.clip.width == clip.width && c.clip.height == clip.height));
}
} // namespace

void UiSystem::Register(Canvas& canvas)
{
    S().canvases.push_back(&canvas);
    HookFrame();
}

void UiSystem::Unregister(Canvas& canvas)
{
    std::erase(S().canvases, &canvas);
    UnhookFrameWhenIdle();
}

void UiSystem::Register(EventSystem& eventSystem)
{
    S().eventSystems.push_back(&eventSystem);
    HookFrame();
}

void UiSystem::Unregister(EventSystem& eventSystem)
{
    std::erase(S().eventSystems, &eventSystem);
    UnhookFrameWhenIdle();
}

EventSystem* UiSystem::CurrentEventSystem()
{
    return S().eventSystems.empty() ? nullptr : S().eventSystems.back();
}

void UiSystem::Refresh()
{
    State& s = S();
    s.batches.clear();
    const std::vector<Canvas*> canvases = s.canvases; // a layout callback may enable a canvas
    for (Canvas* canvas : canvases)
        if (canvas->IsActiveAndEnabled() && canvas->IsRootCanvas())
            LayoutRebuilder::Rebuild(*canvas, s.batches);
    // Stable, so canvases with equal order keep the order they were laid out in: orders 0, 5, 0
    // come out as first, third, second.
    std::stable_sort(s.batches.begin(), s.batches.end(),
                     [](const CanvasBatch& a, const CanvasBatch& b)
                     { return a.sortingOrder < b.sortingOrder; });
}

const std::vector<CanvasBatch>& UiSystem::Batches()
{
    return S().batches;
}

std::vector<RaycastResult> UiSystem::RaycastAll(Vector2 screenPoint)
{
    std::vector<RaycastResult> hits;
    const auto& batches = S().batches;
    for (auto batch = batches.rbegin(); batch != batches.rend(); ++batch)
        for (auto node = batch->nodes.rbegin(); node != batch->nodes.rend(); ++node)
        {
            Graphic* graphic = node->graphic.Get();
            if (!graphic || !graphic->raycastTarget || !graphic->IsActiveAndEnabled())
                continue;
            if (node->clipped && !node->clip.Contains(screenPoint))
                continue;
            const Matrix4x4& m = node->localToScreen;
            // Screen x is a*x + b*y + m[3][0] and screen y is c*x + d*y + m[3][1]; the lines below
            // solve that for the local point. With scale 2 and offset (100, 50), the screen point
            // (110, 70) gives p (10, 20), determinant 4 and local (5, 10).
            const float a = m[0][0], b = m[1][0], c = m[0][1], d = m[1][1];
            const float determinant = a * d - b * c;
            // A graphic scaled to nothing on an axis covers no area and would divide by zero
            // below.
            if (std::abs(determinant) < 1e-12f)
                continue;
            const Vector2 p = screenPoint - Vector2(m[3][0], m[3][1]);
            const Vector2 local{(d * p.x - b * p.y) / determinant, (-c * p.x + a * p.y) / determinant};
            if (node->rect.Contains(local) && graphic->IsRaycastLocationValid(local, node->rect))
                hits.push_back({graphic, local});
        }
    return hits;
}

void UiSystem::BuildDrawList(UiDrawList& list)
{
    State& s = S();
    for (const CanvasBatch& batch : s.batches)
        for (const UiNode& node : batch.nodes)
        {
            Graphic* graphic = node.graphic.Get();
            if (!node.drawn || !graphic || !graphic->IsActiveAndEnabled())
                continue;
            const Rect bounds = RectTransformUtility::Bounds(node.localToScreen, node.rect);
            if (node.clipped)
                if (const Rect visible = RectTransformUtility::Intersect(bounds, node.clip);
                    visible.width <= 0.0f || visible.height <= 0.0f)
                    continue;
            const Matrix4x4& m = node.localToScreen;
            s.mesh.Clear();
            graphic->PopulateMesh(s.mesh, node.rect);
            graphic->GetSceneObject().ForEachRole<IMeshModifier>(true, [&s](IMeshModifier& modifier)
                                                                 { modifier.ModifyMesh(s.mesh); });
            // A fully transparent mesh adds nothing to the picture. This is tested after the
            // modifiers, since they may change the colours.
            if (s.mesh.Empty() || std::none_of(s.mesh.vertices.begin(), s.mesh.vertices.end(),
                                               [](const UiVertex& v) { return v.color.a; }))
                continue;

            // Mesh indices count from the graphic's own first vertex, so they are shifted: with 8
            // vertices already in the list, index 2 becomes 10. The size must be read before the
            // new vertices are appended.
            const auto base = static_cast<std::uint32_t>(list.vertices.size());
            for (UiVertex v : s.mesh.vertices)
            {
                v.position = RectTransformUtility::TransformPoint(m, v.position);
                list.vertices.push_back(v);
            }
            const auto first = static_cast<std::uint32_t>(list.indices.size());
            for (std::uint32_t index : s.mesh.indices)
                list.indices.push_back(base + index);
            const auto count = static_cast<std::uint32_t>(s.mesh.indices.size());

            auto texture = graphic->MainTexture();
            const PixelRect clip = node.clipped ? ToPixels(node.clip) : PixelRect{};
            // Only the last command can grow, which keeps the back-to-front order and relies on
            // its indices sitting right before the new ones. Clips are compared after rounding to
            // pixels.
            if (!list.commands.empty() && list.commands.back().texture == texture &&
                SameClip(list.commands.back(), node.clipped, clip))
                list.commands.back().indexCount += count;
            else
                list.commands.push_back({std::move(texture), first, count, node.clipped, clip});
        }
}

} // namespace Engine::UI
