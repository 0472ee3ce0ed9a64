#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Di/Ctor.h"
#include "QuorvelCommon/Quest/Commads/NotificationData.h"
#include "QuorvelCommon/Quest/Ui/Common/QuestNotificationView.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

namespace QuorvelCommon::Quest::Commads
{

// Announces reached targets with banners, one after another in the order reached, each task once per
// kind during the command's lifetime (the lists are not saved).
class ShowNotificationCommand
{
public:
    using Dependencies = Engine::Di::Ctor<Ui::Common::QuestNotificationView&>;
    explicit ShowNotificationCommand(Ui::Common::QuestNotificationView& view) : _questNotificationView(view)
    {
    }

    void ShowNotification(Ui::Common::NotificationType type, std::shared_ptr<const Config::TaskData> cfg,
                          std::int32_t stage);

    bool IsPlaying() const { return _isPlayable; }

private:
    // Plays the queue; a banner that fails is logged and the next one plays.
    Engine::Async::Task<void> PlayNotification();

    std::deque<NotificationData> _notificationQueue;
    std::vector<std::int32_t> _showAchievementNotifications;
    std::vector<std::int32_t> _showDailyNotifications;
    Ui::Common::QuestNotificationView& _questNotificationView;
    bool _isPlayable = false;
};

} // namespace QuorvelCommon::Quest::Commads
