#pragma once

#include "Engine/Animation/Animator.h"
#include "Engine/Async/Task.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Text.h"
#include "QuorvelCommon/Quest/Quests/Config/TaskData.h"
#include "QuorvelCommon/Quest/Ui/Common/NotificationType.h"

#include <cstdint>

namespace QuorvelCommon::Quest::Ui::Common
{

// The banner that announces a reached target. Its animator's "Appear" state carries the whole
// banner (in, stay, out); "Empty" is the resting state.
class QuestNotificationView : public Engine::Component
{
public:
    Engine::Ref<Engine::UI::Text> _description;
    Engine::Ref<Engine::Animator> _animator;
    Engine::Ref<Engine::UI::Text> _header;
    Engine::Ref<Engine::Transform> _dailyIcon;
    Engine::Ref<Engine::Transform> _achievementIcon;

    // Fills the banner for the task's stage and completes when "Appear" has played.
    virtual Engine::Async::Task<void> Show(NotificationType type, const Config::TaskData& data,
                                           std::int32_t stage);
};

} // namespace QuorvelCommon::Quest::Ui::Common
