// Feeds arbitrary text to the reader of the geolocation service's answer: it must give the two
// members or refuse with std::runtime_error, never crash or hang.
#include "QuorvelCommon/Common/Geolocation/GeoDataInternal.h"

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    try
    {
        const auto answer = QuorvelCommon::Common::Geolocation::GeoDataInternal::Parse(
            std::string_view(reinterpret_cast<const char*>(data), size));
        if (answer.countryCode && answer.countryCode->size() > size)
            __builtin_trap();
    }
    catch (const std::runtime_error&)
    {
    }
    return 0;
}
