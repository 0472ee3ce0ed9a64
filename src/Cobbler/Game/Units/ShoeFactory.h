#pragma once

#include "Cobbler/Game/Settings/ShoeSkinConfiguration.h"
#include "Cobbler/Game/Units/ShoeController.h"
#include "Engine/Di/Ctor.h"

#include <memory>
#include <string>

namespace Engine::Di
{
class DiContainer;
}


namespace Game::Units
{

// Makes the shoe that ShoeSkinConfiguration.CurrentShoe names, injected, at the scene's root.
class ShoeFactory
{
public:
    using Dependencies = Engine::Di::Ctor<Engine::Di::DiContainer&, Settings::ShoeSkinConfiguration&>;
    ShoeFactory(Engine::Di::DiContainer& container, Settings::ShoeSkinConfiguration& configuration);

    // Throws when the template has no ShoeView on its root.
    std::shared_ptr<ShoeController> Create();
    const std::string& GetSkin() const;

private:
    Engine::Di::DiContainer& container_;
    Settings::ShoeSkinConfiguration& configuration_;
};

} // namespace Game::Units
