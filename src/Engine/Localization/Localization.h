#pragma once

#include <string>

namespace Engine::Localization
{

// The current language of the game's texts, and the device's culture it starts from.
class Localization
{
public:
    // The device culture's name ("hi-IN", "en-US"), from the environment's locale unless set.
    static const std::string& CurrentCulture();
    static void SetCurrentCulture(std::string name);
    // The culture's parent: its language alone ("hi" of "hi-IN"); empty for the invariant culture.
    static std::string ParentCulture(const std::string& culture);

    // The language in use, by name and code ("english", "en" to begin with).
    static const std::string& CurrentLanguage();
    static const std::string& CurrentLanguageCode();
    // Switches for this run only: nothing is remembered and no text is reloaded.
    static void SetLanguage(std::string name, std::string code);

    static void Reset();
};

} // namespace Engine::Localization
