/*
 * Answers root, scale and size questions by walking up the scene's parents, and registers canvases
 * with UiSystem while they are enabled. ScaleFactor and Size read the screen on each call, so they
 * follow a resize.
 */
#include "Engine/UI/Canvas.h"

#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Screen.h"
#include "Engine/UI/CanvasScaler.h"
#include "Engine/UI/UiSystem.h"

namespace Engine::UI
{

// An enabled canvas at any depth above makes this false; disabled ones do not count.
bool Canvas::IsRootCanvas() const
{
    const SceneObject* parent = GetSceneObject().Parent();
    bool root = true;
    for (; parent && root; parent = parent->Parent())
        parent->ForEachRole<Canvas>(false, [&root](const Canvas& other) { root &= !other.IsEnabled(); });
    return root;
}

Canvas* Canvas::RootCanvas() const
{
    // The walk does not stop at the first match, so the outermost enabled canvas wins.
    Canvas* root = const_cast<Canvas*>(this);
    for (const SceneObject* o = GetSceneObject().Parent(); o; o = o->Parent())
        if (Canvas* c = o->FindRole<Canvas>(); c && c->IsEnabled())
            root = c;
    return root;
}

float Canvas::ScaleFactor() const
{
    const Canvas* root = RootCanvas();
    if (const auto* scaler = root->GetSceneObject().FindRole<CanvasScaler>(); scaler && scaler->IsEnabled())
        return scaler->ScaleFactorFor(
            {static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())});
    return 1.0f;
}

// A 1080 x 1920 screen at scale factor 2 gives 540 x 960 units.
Vector2 Canvas::Size() const
{
    return Vector2(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())) / ScaleFactor();
}

void Canvas::ForceUpdateCanvases()
{
    UiSystem::Refresh();
}

void Canvas::OnEnable()
{
    UiSystem::Register(*this);
}

void Canvas::OnDisable()
{
    UiSystem::Unregister(*this);
}

} // namespace Engine::UI
