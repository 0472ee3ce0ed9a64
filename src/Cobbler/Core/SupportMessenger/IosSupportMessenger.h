/*
 * Declares the messenger that sends the support mail as one "mailto:" URL; the initialisation and
 * the body text come from SupportMessenger.
 */
#pragma once

#include "Cobbler/Core/SupportMessenger/SupportMessenger.h"
#include "Engine/Di/Ctor.h"

namespace Core::Messaging
{

// The iOS form: the "mailto:" address through the URL opener.
class IosSupportMessenger : public SupportMessenger
{
public:
    using Dependencies =
        Engine::Di::Ctor<QuorvelCommon::Common::Geolocation::GeolocationManager&, SupportSettings>;
    using SupportMessenger::SupportMessenger;

    // Public way to the protected OpenMailto, which escapes subject and body.
    void OpenMessenger(const std::string& email, const std::string& subject, const std::string& body) override
    {
        OpenMailto(email, subject, body);
    }
    std::string GetDeviceVersionDescription() const override;
};

} // namespace Core::Messaging
