#pragma once

#include <string>

namespace Engine::Host
{

// Hands URLs from Application::OpenURL to the desktop (browser, mail client). Only web pages and
// mail addresses leave the game: a URL from content or a remote setting must not start local
// files or arbitrary protocol handlers.
class ExternalUrl
{
public:
    // http:// and https:// with a host, or mailto:.
    static bool MayOpen(const std::string& url);
    // Opens it through SDL, or logs why not.
    static void Open(const std::string& url);
};

} // namespace Engine::Host
