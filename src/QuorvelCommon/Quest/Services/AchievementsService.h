/*
 * Declares a service that holds only references to the achievements configuration and window, and
 * connects the two when asked to show.
 */
#pragma once

#include "Engine/Di/Ctor.h"
#include "QuorvelCommon/Quest/Quests/Config/AchievementsConfig.h"
#include "QuorvelCommon/Quest/Services/IService.h"

namespace QuorvelCommon::Quest::Ui::AchievementsUi
{
class AchievementsWindow;
}

namespace QuorvelCommon::Quest::Services
{

// Opens the achievements window over every achievement.
class AchievementsService : public IAchievementsService
{
public:
    using Dependencies =
        Engine::Di::Ctor<Config::AchievementsConfig&, Ui::AchievementsUi::AchievementsWindow&>;
    // Both references are stored, not owned, so the config and the window must outlive the
    // service.
    AchievementsService(Config::AchievementsConfig& config, Ui::AchievementsUi::AchievementsWindow& window)
        : config_(config), window_(window)
    {
    }

    // The service subscribes to nothing, so starting and stopping need no work.
    void Initialize() override {}
    void Dispose() override {}
    void ShowWindow() override;

private:
    Config::AchievementsConfig& config_;
    Ui::AchievementsUi::AchievementsWindow& window_;
};

} // namespace QuorvelCommon::Quest::Services
