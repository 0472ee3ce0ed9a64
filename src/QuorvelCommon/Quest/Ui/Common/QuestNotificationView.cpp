/*
 * Fills a notification banner and plays it once. Show sets the icons and texts first, then waits
 * for the "Appear" state and finally returns the animator to "Empty". Missing icons and texts are
 * skipped, but a missing animator is an error.
 */
#include "QuorvelCommon/Quest/Ui/Common/QuestNotificationView.h"

#include "Engine/Core/SceneObject.h"
#include "QuorvelCommon/Common/Extensions/SceneObjectExtensions.h"

#include <stdexcept>

namespace QuorvelCommon::Quest::Ui::Common
{

Engine::Async::Task<void> QuestNotificationView::Show(NotificationType type, const Config::TaskData& data,
                                                      std::int32_t stage)
{
    // Any type other than Achievement gets the daily icon and the mission header.
    const bool achievement = type == NotificationType::Achievement;
    if (Engine::Transform* icon = _dailyIcon.Get())
        QuorvelCommon::Common::Extensions::SetActive(*icon, !achievement);
    if (Engine::Transform* icon = _achievementIcon.Get())
        QuorvelCommon::Common::Extensions::SetActive(*icon, achievement);
    if (Engine::UI::Text* header = _header.Get())
        header->SetText(achievement ? "ACHIEVEMENT UNLOCKED" : "MISSION UNLOCKED");
    // The task data is read only before the wait; nothing after it uses the reference.
    if (Engine::UI::Text* description = _description.Get())
        description->SetText(data.MetaData.FormatDescription(data.TargetOfStage(stage)));
    Engine::Animator* animator = _animator.Get();
    if (animator == nullptr)
        throw std::logic_error("QuestNotificationView on \"" + GetSceneObject().Name() +
                               "\" has no animator");
    co_await QuorvelCommon::Common::Extensions::PlayAwaitable(*animator, "Appear");
    // Fetched again, since the animator may have been destroyed while "Appear" played.
    if (Engine::Animator* still = _animator.Get())
        still->Play("Empty");
}

} // namespace QuorvelCommon::Quest::Ui::Common
