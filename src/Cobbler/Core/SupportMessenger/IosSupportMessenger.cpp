/*
 * Supplies the iOS system line that SupportMessenger puts under the device model in the mail body.
 */
#include "Cobbler/Core/SupportMessenger/IosSupportMessenger.h"

#include "Engine/Core/SystemInfo.h"

namespace Core::Messaging
{

std::string IosSupportMessenger::GetDeviceVersionDescription() const
{
    return "iOS version: " + Engine::SystemInfo::OperatingSystem();
}

} // namespace Core::Messaging
