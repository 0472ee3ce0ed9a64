#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Engine
{

enum class LogLevel
{
    Info,
    Error,
};

// The engine's log: plain and error lines to stderr with a level prefix. Tests and tools may
// install a sink to capture lines; the sink replaces stderr output while it is set.
class Log
{
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Info(std::string_view message);
    static void Error(std::string_view message);
    static void Write(LogLevel level, std::string_view message);

    // Returns the previous sink so that scoped captures can restore it.
    static Sink SetSink(Sink sink);
};

} // namespace Engine
