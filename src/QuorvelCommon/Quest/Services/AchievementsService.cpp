/*
 * Passes the configured achievement tasks to the achievements window, which draws and opens
 * itself.
 */
#include "QuorvelCommon/Quest/Services/AchievementsService.h"

#include "QuorvelCommon/Quest/Ui/AchievementsUi/AchievementsWindow.h"

namespace QuorvelCommon::Quest::Services
{

void AchievementsService::ShowWindow()
{
    window_.ShowWithData(config_.TasksData);
}

} // namespace QuorvelCommon::Quest::Services
