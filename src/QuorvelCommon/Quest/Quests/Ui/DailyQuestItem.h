/*
 * Declares the daily quest row and the pool that supplies rows to the window. Construct receives
 * the claim command and the configuration, Awake connects the button, and each spawn passes its
 * data through Reinitialize to Draw. The row then holds that data until it is drawn again, so a
 * claim acts on the quest last drawn.
 */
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
#include "QuorvelCommon/Quest/Data/QuestItemData.h"
#include "QuorvelCommon/Quest/Quests/Config/DailyQuestsConfig.h"
#include "QuorvelCommon/Quest/Ui/MaskableProgress.h"

namespace QuorvelCommon::Quest::Ui::DailyQuest
{

// One row of the daily quest window: description, progress, reward and its claim button.
class DailyQuestItem : public Engine::Di::Injected<DailyQuestItem, Engine::Component>
{
public:
    Engine::Ref<Engine::UI::Text> _description;
    Engine::Ref<MaskableProgress> _maskableProgress;
    Engine::Ref<Engine::UI::Text> _rewardLabel;
    Engine::Ref<Engine::UI::Button> _claimButton;
    Engine::Ref<Engine::SceneObject> _checkRoot;
    // Counterpart of _maskableProgress, shown once the reward is claimed.
    Engine::Ref<MaskableProgress> _disableProgress;
    // Takes the claim button's place while the target is not reached.
    Engine::Ref<Engine::UI::Button> _disableClaimButton;
    // Visible until the claim, and also passed to the claim command as both of its transforms.
    Engine::Ref<Engine::Transform> _enableCoinIcon;
    Engine::Ref<Engine::SceneObject> _disableCoinIcon;
    Engine::Ref<Engine::SceneObject> _disableBackground;

    // Has to run before a claim, which uses both pointers without a null check.
    void Construct(Commads::IClaimCommand& claimDailyQuestRewardCommand,
                   Config::DailyQuestsConfig& dailyQuestsConfig);

    void Awake() override;
    void OnDestroy() override;
    void Draw(const Data::QuestItemData& itemData);

    const Data::QuestItemData& ItemData() const { return _questItemData; }

private:
    void OnClaim();
    void ShowState(bool claimed, bool reached);

    Commads::IClaimCommand* _claimDailyQuestReward = nullptr;
    // A copy, so the row does not depend on the lifetime of the window data it was drawn from.
    Data::QuestItemData _questItemData;
    Config::DailyQuestsConfig* _config = nullptr;
    // Identifies the click handler added in Awake, so that OnDestroy removes exactly that one.
    Engine::Event<>::Token claimToken_ = 0;
};

// Rows of the daily quest window; a spawn draws the row.
class DailyQuestItemMemoryPool : public Engine::Di::MonoMemoryPool<Data::QuestItemData, DailyQuestItem>
{
protected:
    // Draw overwrites the texts, bars and visibility, so a reused row does not keep those of its
    // previous quest.
    void Reinitialize(Data::QuestItemData data, DailyQuestItem& item) override { item.Draw(data); }
};

} // namespace QuorvelCommon::Quest::Ui::DailyQuest
