/*
 * Runs a table of strings through ExternalUrl::MayOpen: http, https and mailto pass when something
 * follows the scheme, while other schemes, bare paths, spaces and line breaks are refused.
 */
#include "Engine/Host/ExternalUrl.h"

#include <gtest/gtest.h>

namespace
{
using Engine::Host::ExternalUrl;

TEST(ExternalUrl, OnlyWebPagesAndMailAddressesLeaveTheGame)
{
    // The scheme is matched without regard to case. Three slashes leave https with an empty host,
    // which is refused.
    const std::pair<const char*, bool> cases[] = {
        {"https://play.example.com/store/apps/details?id=com.cobbler.game", true},
        {"http://example.com", true},
        {"HTTPS://EXAMPLE.COM/x", true},
        {"mailto:support@example.com?subject=Cobbler&body=Device%3A%20x", true},
        {"file:///etc/passwd", false},
        {"https:///local/path", false},
        {"https:", false},
        {"javascript:alert(1)", false},
        {"market://details?id=x", false},
        {"/usr/bin/xterm", false},
        {"https://example.com/a b", false},
        {"https://example.com/\n--option", false},
        {"mailto:", false},
        {"", false},
    };
    for (const auto& [url, allowed] : cases)
        EXPECT_EQ(ExternalUrl::MayOpen(url), allowed) << url;
}

} // namespace
