/*
 * Declares a view with paired elements for the claimed and unclaimed looks, fed through
 * DrawContainer and answering through an event. Awake subscribes to the claim button and OnDestroy
 * unsubscribes, because the listener captures this component.
 */
#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "QuorvelCommon/Quest/Quests/Config/RewardData.h"
#include "QuorvelCommon/Quest/Ui/MaskableProgress.h"

#include <cstdint>

namespace QuorvelCommon::Quest::Ui::DailyQuest
{

// The extra reward of the period: how many quests are completed, and its claim once all are.
class ExtraRewardContainer : public Engine::Component
{
public:
    Engine::Ref<Engine::UI::Button> _claimExtraButton;
    Engine::Ref<Engine::UI::Text> _rewardValue;
    Engine::Ref<MaskableProgress> _maskableProgress;
    Engine::Ref<MaskableProgress> _disableProgress;
    Engine::Ref<Engine::SceneObject> _checkMark;
    Engine::Ref<Engine::SceneObject> _disableCoins;
    Engine::Ref<Engine::SceneObject> _enableCoins;
    Engine::Ref<Engine::SceneObject> _enableHeader;
    Engine::Ref<Engine::SceneObject> _disableHeader;
    Engine::Ref<Engine::UI::Text> _rewardDisableValue;
    Engine::Ref<Engine::UI::Button> _claimExtraDisableButton;
    Engine::Ref<Engine::SceneObject> _disableBackground;

    // Raised on a claim click with the reward of the last draw; this class grants nothing itself.
    Engine::Event<const Config::RewardData&> ClaimExtraReward;

    void Awake() override;
    void OnDestroy() override;
    void DrawContainer(const Config::RewardData& rewardData, std::int32_t progress, std::int32_t target,
                       bool gettingReward);

private:
    void OnClick();
    // Compares _progress with _target, so both must be set before it runs.
    void ShowState(bool claimed);

    Config::RewardData _extraReward;
    std::int32_t _progress = 0;
    std::int32_t _target = 0;
    // Identifies the click listener, so that OnDestroy removes that one.
    Engine::Event<>::Token clickToken_ = 0;
};

} // namespace QuorvelCommon::Quest::Ui::DailyQuest
