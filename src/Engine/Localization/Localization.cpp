/*
 * Keeps the culture and the language in one static state that the methods share. The culture is
 * read from the environment on first request and then cached, while the language starts as English
 * and changes only through SetLanguage or Reset.
 */
#include "Engine/Localization/Localization.h"

#include <cstdlib>
#include <optional>

namespace Engine::Localization
{
namespace
{
struct State
{
    // Unset means not looked up yet; an empty string is a real answer, the invariant culture.
    std::optional<std::string> culture;
    std::string language = "english";
    std::string code = "en";
};

State& S()
{
    static State state;
    return state;
}

// "hi_IN.UTF-8" -> "hi-IN"; "C" and "POSIX" are the invariant culture.
std::string FromLocale(const char* locale)
{
    if (!locale)
        return "";
    std::string name(locale);
    name = name.substr(0, name.find_first_of(".@"));
    if (name == "C" || name == "POSIX")
        return "";
    for (char& c : name)
        if (c == '_')
            c = '-';
    return name;
}
} // namespace

const std::string& Localization::CurrentCulture()
{
    if (!S().culture)
    {
        const char* locale = std::getenv("LC_ALL");
        // An empty LC_ALL counts as unset, so LANG decides; with neither variable FromLocale
        // receives null and yields the invariant culture.
        if (!locale || !*locale)
            locale = std::getenv("LANG");
        S().culture = FromLocale(locale);
    }
    return *S().culture;
}

void Localization::SetCurrentCulture(std::string name)
{
    S().culture = std::move(name);
}

std::string Localization::ParentCulture(const std::string& culture)
{
    const auto dash = culture.find('-');
    return dash == std::string::npos ? "" : culture.substr(0, dash);
}

const std::string& Localization::CurrentLanguage()
{
    return S().language;
}

const std::string& Localization::CurrentLanguageCode()
{
    return S().code;
}

void Localization::SetLanguage(std::string name, std::string code)
{
    S().language = std::move(name);
    S().code = std::move(code);
}

void Localization::Reset()
{
    // Clearing the culture too makes the next CurrentCulture read the environment again.
    S() = State{};
}

} // namespace Engine::Localization
