/*
 * Supplies the desktop's system line for the mail body; opening the mail is inherited from
 * IosSupportMessenger.
 */
#include "Cobbler/Core/SupportMessenger/DesktopSupportMessenger.h"

#include "Engine/Core/SystemInfo.h"

namespace Core::Messaging
{

std::string DesktopSupportMessenger::GetDeviceVersionDescription() const
{
    return "OS version: " + Engine::SystemInfo::OperatingSystem();
}

} // namespace Core::Messaging
