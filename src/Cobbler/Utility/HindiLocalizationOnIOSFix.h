#pragma once

#include "Engine/Di/IInitializable.h"

namespace Utility
{

// iOS reports Hindi devices in a culture the localisation does not pick by itself: a device
// whose culture's parent is "hi" switches the language to Hindi.
class HindiLocalizationOnIOSFix : public Engine::Di::IInitializable
{
public:
    void Initialize() override;
};

} // namespace Utility
