/*
 * Instantiates the prefab resource named by the current skin, finds the ShoeView on it and wraps
 * that view in a shared ShoeController. The name is read from the configuration on every call, so
 * a changed CurrentShoe takes effect with the next Create().
 */
#include "Cobbler/Game/Units/ShoeFactory.h"

#include "Cobbler/Game/Settings/ShoeSkinConfiguration.h"
#include "Cobbler/Game/Units/ShoeView.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Di/DiContainer.h"

#include <stdexcept>

namespace Game::Units
{

ShoeFactory::ShoeFactory(Engine::Di::DiContainer& container, Settings::ShoeSkinConfiguration& configuration)
    : container_(container), configuration_(configuration)
{
}

std::shared_ptr<ShoeController> ShoeFactory::Create()
{
    Engine::SceneObject* shoe = container_.InstantiatePrefabResource(GetSkin());
    auto* view = shoe->GetComponent<ShoeView>();
    // Checked before the dereference below, since the controller takes its view by reference.
    if (!view)
        throw std::runtime_error("Shoe template '" + GetSkin() + "' has no ShoeView on its root");
    return std::make_shared<ShoeController>(*view);
}

const std::string& ShoeFactory::GetSkin() const
{
    return configuration_.CurrentShoe;
}

} // namespace Game::Units
