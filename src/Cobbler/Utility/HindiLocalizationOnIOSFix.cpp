/*
 * Compares the parent of the current culture, so a regional form such as "hi-IN" selects Hindi on
 * initialisation.
 */
#include "Cobbler/Utility/HindiLocalizationOnIOSFix.h"

#include "Engine/Localization/Localization.h"

namespace Utility
{

void HindiLocalizationOnIOSFix::Initialize()
{
    using Engine::Localization::Localization;
    if (Localization::ParentCulture(Localization::CurrentCulture()) == "hi")
        Localization::SetLanguage("hindi", "hi");
}

} // namespace Utility
