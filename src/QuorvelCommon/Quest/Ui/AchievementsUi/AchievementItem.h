#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Di/CallConstruct.h"
#include "Engine/Di/MonoMemoryPool.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "QuorvelCommon/Quest/Commads/IClaimCommand.h"
#include "QuorvelCommon/Quest/Data/AchievementData.h"
#include "QuorvelCommon/Quest/EventsLogger/IEventsLogger.h"
#include "QuorvelCommon/Quest/Providers/AchievementDataProvider.h"
#include "QuorvelCommon/Quest/Ui/MaskableProgress.h"

#include <memory>

namespace QuorvelCommon::Quest::Ui::AchievementsUi
{

// One row of the achievements window: the current stage's description, progress and reward, or
// "Completed" once every stage is claimed.
class AchievementItem : public Engine::Di::Injected<AchievementItem, Engine::Component>
{
public:
    Engine::Ref<Engine::UI::Text> _description;
    Engine::Ref<MaskableProgress> _maskableProgress;
    Engine::Ref<Engine::SceneObject> _completeAchievementRoot;
    Engine::Ref<Engine::UI::Text> _rewardLabel;
    Engine::Ref<Engine::UI::Button> _claimButton;
    Engine::Ref<Engine::UI::Button> _disabledClaimButton;
    Engine::Ref<MaskableProgress> _disabledProgress;
    Engine::Ref<Engine::SceneObject> _disabledCoinIcon;
    Engine::Ref<Engine::SceneObject> _disabledBackground;
    Engine::Ref<Engine::Transform> _coinIcon;

    void Construct(Commads::IClaimCommand& claimAchievementRewardCommand,
                   EventsLogger::IEventsLogger& eventsLogger,
                   Providers::AchievementDataProvider& achievementDataProvider);

    void Awake() override;
    void OnDestroy() override;
    // data: a copy of the saved entry, or zeros when there is none. The row keeps a copy, not the
    // record's entry, which moves when the record gains entries.
    void Draw(const Data::AchievementData& data, std::shared_ptr<const Config::TaskData> cfg);

private:
    void OnClaim();

    Data::AchievementData _savedData;
    std::shared_ptr<const Config::TaskData> _cfgData;
    Commads::IClaimCommand* _claimAchievementCommand = nullptr;
    EventsLogger::IEventsLogger* _eventsLogger = nullptr;
    Providers::AchievementDataProvider* _achievementDataProvider = nullptr;
    Engine::Event<>::Token claimToken_ = 0;
};

// Rows of the achievements window; a spawn draws the row.
class AchievementItemMemoryPool
    : public Engine::Di::MonoMemoryPool<Data::AchievementData, std::shared_ptr<const Config::TaskData>,
                                        AchievementItem>
{
protected:
    void Reinitialize(Data::AchievementData data, std::shared_ptr<const Config::TaskData> cfg,
                      AchievementItem& item) override
    {
        item.Draw(data, std::move(cfg));
    }
};

} // namespace QuorvelCommon::Quest::Ui::AchievementsUi
