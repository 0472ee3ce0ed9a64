/*
 * Distinguishes achievement notifications from daily quest ones.
 */
#pragma once

#include <cstdint>

namespace QuorvelCommon::Quest::Ui::Common
{

enum class NotificationType : std::int32_t
{
    Achievement = 0,
    DailyQuest = 1,
};

} // namespace QuorvelCommon::Quest::Ui::Common
