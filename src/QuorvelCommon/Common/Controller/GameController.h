#pragma once

#include "Engine/Core/Component.h"

#include <memory>

namespace QuorvelCommon::SaveSystem
{
class DataContainer;
}

namespace QuorvelCommon::Common::Controller
{

// Saves every record when the application loses focus, and once more when it is destroyed.
class GameController : public Engine::Component
{
public:
    void Construct(std::shared_ptr<SaveSystem::DataContainer> dataContainer);
    void Inject(Engine::Di::DiContainer& container) override;

    void OnApplicationFocus(bool hasFocus) override;
    void OnDestroy() override;

private:
    std::shared_ptr<SaveSystem::DataContainer> dataContainer_;
};

} // namespace QuorvelCommon::Common::Controller
