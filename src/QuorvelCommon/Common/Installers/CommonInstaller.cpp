/*
 * Registers a factory for GameController that creates a scene object, keeps it across scene loads,
 * adds the component and returns it, with the container sharing that one result.
 */
#include "QuorvelCommon/Common/Installers/CommonInstaller.h"

#include "Engine/Core/Object.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Di/DiContainer.h"
#include "QuorvelCommon/Common/Controller/GameController.h"

namespace QuorvelCommon::Common::Installers
{

void CommonInstaller::InstallBindings(Engine::Di::DiContainer& container)
{
    using Controller::GameController;
    container.Bind<GameController>()
        .FromMethod(
            [](Engine::Di::DiContainer& owner)
            {
                auto* object = Engine::SceneObject::Create("GameController");
                Engine::Object::DontDestroyOnLoad(object);
                auto& controller = object->AddComponent<GameController>();
                // AddComponent is not given the container, so injection is a separate step, done
                // before the pointer is handed out.
                owner.Inject(controller);
                return &controller;
            })
        .AsSingle();
}

} // namespace QuorvelCommon::Common::Installers
