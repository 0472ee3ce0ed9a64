#pragma once

#include "Cobbler/Game/Settings/NeedleSkinConfiguration.h"
#include "Cobbler/Game/Units/NeedleController.h"
#include "Engine/Di/Ctor.h"

#include <memory>
#include <string>

namespace Engine::Di
{
class DiContainer;
}


namespace Game::Units
{

// Makes the needle of NeedleSkinConfiguration.BasePrefab, injected, at the scene's root.
class NeedleFactory
{
public:
    using Dependencies = Engine::Di::Ctor<Engine::Di::DiContainer&, Settings::NeedleSkinConfiguration&>;
    NeedleFactory(Engine::Di::DiContainer& container, Settings::NeedleSkinConfiguration& configuration);

    // Throws when the template has no NeedleView on its root.
    std::shared_ptr<NeedleController> Create();
    const std::string& GetSkin() const;

private:
    Engine::Di::DiContainer& container_;
    Settings::NeedleSkinConfiguration& configuration_;
};

} // namespace Game::Units
