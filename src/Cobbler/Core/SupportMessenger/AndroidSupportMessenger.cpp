/*
 * Opens the support mail as an Android intent, asking the bridge for the action and extra names
 * instead of spelling out their values.
 */
#include "Cobbler/Core/SupportMessenger/AndroidSupportMessenger.h"

#include "Engine/Core/SystemInfo.h"

namespace Core::Messaging
{

void AndroidSupportMessenger::OpenMessenger(const std::string& email, const std::string& subject,
                                            const std::string& body)
{
    AndroidIntent intent;
    intent.action = bridge_.IntentField("ACTION_SENDTO");
    // The bare "mailto:" limits the intent to mail apps; address and texts travel as extras.
    intent.data = "mailto:";
    // EXTRA_EMAIL takes a string array, hence the list with one address.
    intent.arrayExtras[bridge_.IntentField("EXTRA_EMAIL")] = {email};
    intent.stringExtras[bridge_.IntentField("EXTRA_SUBJECT")] = subject;
    intent.stringExtras[bridge_.IntentField("EXTRA_TEXT")] = body;
    bridge_.StartActivity(intent);
}

std::string AndroidSupportMessenger::GetDeviceVersionDescription() const
{
    return "Android version: " + Engine::SystemInfo::OperatingSystem();
}

} // namespace Core::Messaging
