#include "Engine/Di/SceneContext.h"

#include "Engine/Core/Ref.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Di/DiContainer.h"

#include <vector>

namespace Engine::Di
{

void SceneContext::Build(std::shared_ptr<DiContainer> parent)
{
    if (container_)
        throw DiError("The SceneContext of scene \"" + GetSceneObject().GetScene()->Name() +
                      "\" was built twice.");
    Scene& scene = *GetSceneObject().GetScene();
    // Published only once it started, so no child scene builds on a half-made container.
    auto container = std::make_shared<DiContainer>(scene.Name(), std::move(parent));
    container->SetScene(&scene);

    // The scene as its builder made it: what installers instantiate is injected by the container
    // that instantiates it, and must not be injected twice.
    std::vector<Ref<Component>> components;
    for (SceneObject* root : scene.RootObjects())
        for (Component* component : root->GetComponentsInChildren<Component>(true))
            components.emplace_back(component);

    installers_.Run(*container);
    for (const auto& ref : components)
        if (Component* component = ref.Get())
            container->Inject(*component);
    container->Start();
    container_ = std::move(container);
    ticks_ = std::make_unique<FrameTicks>(container_);
}

void SceneContext::Dispose()
{
    ticks_.reset();
    if (!container_)
        return;
    auto container = std::move(container_);
    container->Dispose();
}

} // namespace Engine::Di
