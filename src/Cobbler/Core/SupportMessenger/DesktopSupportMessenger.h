#pragma once

#include "Cobbler/Core/SupportMessenger/IosSupportMessenger.h"

namespace Core::Messaging
{

// The desktop form: desktops have no intents, and the iOS form's "mailto:" address goes to the
// desktop's mail client through the engine's URL opener; only the system line differs.
class DesktopSupportMessenger : public IosSupportMessenger
{
public:
    using IosSupportMessenger::IosSupportMessenger;

    std::string GetDeviceVersionDescription() const override;
};

} // namespace Core::Messaging
