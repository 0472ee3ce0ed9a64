#pragma once

#include "Engine/Di/SettingsAssetInstaller.h"
#include "QuorvelCommon/Quest/Quests/Config/AchievementsConfig.h"
#include "QuorvelCommon/Quest/Quests/Config/DailyQuestsConfig.h"

#include <memory>

namespace QuorvelCommon::Quest::Config
{

// Binds the AchievementsConfig and the DailyQuestsConfig that assets/settings/QuestSettingsInstaller.json
// names, as instances, so every quest class receives the same two objects.
class QuestSettingsInstaller : public Engine::Di::SettingsAssetInstaller<QuestSettingsInstaller>
{
public:
    static constexpr const char* AssetName = "QuestSettingsInstaller";

    void InstallBindings(Engine::Di::DiContainer& container) override;

protected:
    void Read(const nlohmann::ordered_json& asset) override;

private:
    std::shared_ptr<AchievementsConfig> achievementsConfig_;
    std::shared_ptr<DailyQuestsConfig> dailyQuestsConfig_;
};

} // namespace QuorvelCommon::Quest::Config
