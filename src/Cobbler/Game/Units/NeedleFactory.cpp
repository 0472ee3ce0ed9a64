/*
 * Instantiates the needle template through the container and wraps the view found on its root in a
 * shared handle. The container and configuration are held by reference and must outlive the
 * factory.
 */
#include "Cobbler/Game/Units/NeedleFactory.h"

#include "Cobbler/Game/Settings/NeedleSkinConfiguration.h"
#include "Cobbler/Game/Units/NeedleView.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Di/DiContainer.h"

#include <stdexcept>

namespace Game::Units
{

NeedleFactory::NeedleFactory(Engine::Di::DiContainer& container,
                             Settings::NeedleSkinConfiguration& configuration)
    : container_(container), configuration_(configuration)
{
}

std::shared_ptr<NeedleController> NeedleFactory::Create()
{
    Engine::SceneObject* needle = container_.InstantiatePrefabResource(GetSkin());
    auto* view = needle->GetComponent<NeedleView>();
    if (!view)
        throw std::runtime_error("Needle template '" + GetSkin() + "' has no NeedleView on its root");
    // Shares ownership of the handle only; the needle's object can go while handles remain.
    return std::make_shared<NeedleController>(*view);
}

const std::string& NeedleFactory::GetSkin() const
{
    return configuration_.BasePrefab;
}

} // namespace Game::Units
