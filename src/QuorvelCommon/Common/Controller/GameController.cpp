/*
 * Receives the shared data container through method injection and writes it out from two engine
 * callbacks. While no container has been injected, both callbacks do nothing. Gaining focus does
 * not save; only losing it does.
 */
#include "QuorvelCommon/Common/Controller/GameController.h"

#include "Engine/Di/DiContainer.h"
#include "QuorvelCommon/SaveSystem/DataContainer.h"

namespace QuorvelCommon::Common::Controller
{

void GameController::Construct(std::shared_ptr<SaveSystem::DataContainer> dataContainer)
{
    dataContainer_ = std::move(dataContainer);
}

void GameController::Inject(Engine::Di::DiContainer& container)
{
    container.InjectMethod(this, &GameController::Construct);
}

void GameController::OnApplicationFocus(bool hasFocus)
{
    if (!hasFocus && dataContainer_)
        dataContainer_->Save();
}

void GameController::OnDestroy()
{
    if (dataContainer_)
        dataContainer_->Save();
}

} // namespace QuorvelCommon::Common::Controller
