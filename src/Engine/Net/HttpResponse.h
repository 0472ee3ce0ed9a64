#pragma once

#include <string>

namespace Engine::Net
{

// What came back from one request. `transportError` is set when no HTTP answer arrived at all
// (no network, refused, timed out, body over its limit); the other members are then empty.
struct HttpResponse
{
    long statusCode = 0;
    // The reason phrase of the status line ("Service Unavailable"), or "HTTP <code>" when the
    // server sent none.
    std::string statusDescription;
    std::string body;
    std::string transportError;

    bool Received() const { return transportError.empty(); }
};

} // namespace Engine::Net
