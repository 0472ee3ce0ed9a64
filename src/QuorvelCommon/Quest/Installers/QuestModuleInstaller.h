#pragma once

#include "Engine/Di/Installer.h"

namespace QuorvelCommon::Quest::Installers
{

// The quest module: providers, services, counters, claim commands, row pools (templates
// "AchievementItem" and "DailyItem", parked under a scene object "ObjectPool"), currency mappers, the
// events logger, a frame-events broadcaster and the windows, banner and example controller found in
// the scene; then it registers AchievementsData and DailyQuestData, which load at once. Expects the
// two configurations (QuestSettingsInstaller), the save container and the user profile. The
// QuestClock it binds can be pinned or moved; a RandomSource bound in the container seeds the draws.
class QuestModuleInstaller : public Engine::Di::Installer<QuestModuleInstaller>
{
public:
    void InstallBindings(Engine::Di::DiContainer& container) override;
};

} // namespace QuorvelCommon::Quest::Installers
