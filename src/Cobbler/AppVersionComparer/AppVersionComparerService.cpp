/*
 * Decides whether the installed application is older than the minimum set in the remote
 * configuration, by parsing both versions into four numbers and comparing them.
 */
#include "Cobbler/AppVersionComparer/AppVersionComparerService.h"

#include "Cobbler/RemoteConfig/GameRemoteConfig.h"
#include "Engine/Core/Application.h"

#include <array>
#include <charconv>
#include <stdexcept>

namespace AppVersionComparer
{
namespace
{
// Major, minor, build, revision; -1 for a part that is not there.
std::array<long long, 4> Parse(const std::string& text)
{
    std::array<long long, 4> parts{-1, -1, -1, -1};
    std::size_t count = 0;
    const char* at = text.data();
    const char* end = text.data() + text.size();
    while (true)
    {
        long long value = -1;
        const auto [next, error] = std::from_chars(at, end, value);
        // An empty part, as in "1..2", fails to parse, and from_chars accepts a minus sign, so
        // negatives are refused here. A fifth part is caught before it would be written past the
        // array.
        if (error != std::errc() || value < 0 || count == parts.size())
            throw std::invalid_argument("Not a dotted version: \"" + text + "\"");
        parts[count++] = value;
        if (next == end)
            break;
        if (*next != '.')
            throw std::invalid_argument("Not a dotted version: \"" + text + "\"");
        at = next + 1;
    }
    if (count < 2)
        throw std::invalid_argument("Not a dotted version: \"" + text + "\"");
    return parts;
}
} // namespace

bool AppVersionComparerService::IsUpdateApp() const
{
    const auto installed = Parse(Engine::Application::Version());
    const auto minimal = Parse(gameRemoteConfig_.minimalAppVersion);
    // The arrays compare numerically from the left: minimum 1.10 against installed 1.9 is true,
    // since 10 > 9. Equal versions give false.
    return minimal > installed;
}

} // namespace AppVersionComparer
