/*
 * Reads both quest configurations from the settings asset and binds them in the container. Read
 * has to run before InstallBindings, which hands over the pointers it fills.
 */
#include "QuorvelCommon/Quest/Quests/Config/QuestSettingsInstaller.h"

#include "QuorvelCommon/Quest/Quests/Config/QuestConfigReader.h"

namespace QuorvelCommon::Quest::Config
{

void QuestSettingsInstaller::Read(const nlohmann::ordered_json& asset)
{
    // One reader serves both configurations, so a task asset named in both becomes a single shared
    // object.
    QuestConfigReader reader;
    achievementsConfig_ =
        std::make_shared<AchievementsConfig>(reader.ReadAchievements(asset.at("AchievementsConfig")));
    dailyQuestsConfig_ =
        std::make_shared<DailyQuestsConfig>(reader.ReadDailyQuests(asset.at("DailyQuestsConfig")));
}

void QuestSettingsInstaller::InstallBindings(Engine::Di::DiContainer& container)
{
    container.Bind<AchievementsConfig>().FromInstance(achievementsConfig_);
    container.Bind<DailyQuestsConfig>().FromInstance(dailyQuestsConfig_);
}

} // namespace QuorvelCommon::Quest::Config
