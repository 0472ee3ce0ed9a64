/*
 * Does the untyped part of building a window view for the CreateView template. Instantiate makes
 * the object from its prefab; then Place puts it under the root, or Discard destroys it when the
 * view component is absent.
 */
#include "Cobbler/UI/Windows/Factories/WindowViewsFactory.h"

#include "Engine/Core/Object.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/Core/SceneObject.h"

namespace UI::Windows
{

WindowViewsFactory::WindowViewsFactory(Engine::Di::DiContainer& container,
                                       std::shared_ptr<WindowsViewContainer> windowsViewContainer,
                                       Engine::Ref<Engine::RectTransform> viewsRoot)
    : container_(container), windowsViewContainer_(std::move(windowsViewContainer)), viewsRoot_(viewsRoot)
{
    // Fills the registry before the first CreateView, which would otherwise find no template and
    // throw.
    windowsViewContainer_->Initialize();
}

Engine::SceneObject& WindowViewsFactory::Instantiate(const std::string& templateName)
{
    return *container_.InstantiatePrefabResource(templateName);
}

void WindowViewsFactory::Discard(Engine::SceneObject& root)
{
    Engine::Object::Destroy(&root);
}

void WindowViewsFactory::Place(Engine::SceneObject& root)
{
    // Invisible until shown.
    root.SetActive(false);
    Engine::RectTransform* rect = root.GetRectTransform();
    // A root without a RectTransform stays inactive and isn't moved under viewsRoot_.
    if (!rect)
        return;
    rect->SetParent(viewsRoot_.Get(), true);
    // Reset after parenting, since these values are relative to the parent.
    rect->anchoredPosition = {0.0f, 0.0f};
    rect->sizeDelta = {0.0f, 0.0f};
    rect->SetLocalScale(Engine::Vector3(1.0f));
}

} // namespace UI::Windows
