/*
 * Filters URLs by scheme and shape before SDL passes them to the desktop. Open runs each URL
 * through MayOpen first and logs a refusal or an SDL failure without telling the caller.
 */
#include "Engine/Host/ExternalUrl.h"

#include "Engine/Core/Log.h"

#include <SDL2/SDL_error.h>
#include <SDL2/SDL_misc.h>
#include <algorithm>
#include <cctype>

namespace Engine::Host
{

bool ExternalUrl::MayOpen(const std::string& url)
{
    if (std::any_of(url.begin(), url.end(), [](unsigned char c) { return std::iscntrl(c) || c == ' '; }))
        return false;
    const auto colon = url.find(':');
    if (colon == std::string::npos)
        return false;
    std::string scheme = url.substr(0, colon);
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    const std::string rest = url.substr(colon + 1);
    if (scheme == "mailto")
        return !rest.empty();
    if (scheme != "http" && scheme != "https")
        return false;
    return rest.size() > 2 && rest.compare(0, 2, "//") == 0 && rest[2] != '/';
}

void ExternalUrl::Open(const std::string& url)
{
    if (!MayOpen(url))
    {
        Log::Error("Not opening a URL that is not a web page or mail address");
        return;
    }
    if (SDL_OpenURL(url.c_str()) != 0)
        Log::Error(std::string("Cannot open the URL: ") + SDL_GetError());
}

} // namespace Engine::Host
