#pragma once

#include "Cobbler/UI/Windows/Factories/WindowsViewContainer.h"
#include "Engine/Core/Ref.h"
#include "Engine/Di/Ctor.h"
#include "Engine/Di/DiContainer.h"

#include <memory>
#include <stdexcept>

namespace Engine
{
class RectTransform;
class SceneObject;
} // namespace Engine

namespace UI::Windows
{

// Instantiates window views from their templates, inactive, under the views' root.
class WindowViewsFactory
{
public:
    using Dependencies = Engine::Di::Ctor<Engine::Di::DiContainer&, std::shared_ptr<WindowsViewContainer>,
                                          Engine::Ref<Engine::RectTransform>>;
    WindowViewsFactory(Engine::Di::DiContainer& container,
                       std::shared_ptr<WindowsViewContainer> windowsViewContainer,
                       Engine::Ref<Engine::RectTransform> viewsRoot);

    // A missing template, or one without a T component, fails the request: no window is built
    // around a view that is not there.
    template <class T> T& CreateView()
    {
        const WindowsViewContainer::ViewTemplate* view = windowsViewContainer_->GetView<T>();
        if (!view)
            throw std::runtime_error("No view template for " + Engine::Di::TypeName<T>() +
                                     ": the window cannot be built");
        Engine::SceneObject& root = Instantiate(view->templateName);
        T* component = root.GetComponent<T>();
        if (!component)
        {
            Discard(root);
            throw std::runtime_error("The template \"" + view->templateName + "\" has no " +
                                     Engine::Di::TypeName<T>() + ": the window cannot be built");
        }
        Place(root);
        return *component;
    }

private:
    Engine::SceneObject& Instantiate(const std::string& templateName);
    static void Discard(Engine::SceneObject& root);
    void Place(Engine::SceneObject& root);

    Engine::Di::DiContainer& container_;
    std::shared_ptr<WindowsViewContainer> windowsViewContainer_;
    Engine::Ref<Engine::RectTransform> viewsRoot_;
};

} // namespace UI::Windows
