#include "Engine/Core/Log.h"

#include <cstdio>
#include <mutex>
#include <utility>

namespace Engine
{
namespace
{
std::mutex& LogMutex()
{
    static std::mutex mutex;
    return mutex;
}

Log::Sink& CurrentSink()
{
    static Log::Sink sink;
    return sink;
}
} // namespace

void Log::Info(std::string_view message)
{
    Write(LogLevel::Info, message);
}

void Log::Error(std::string_view message)
{
    Write(LogLevel::Error, message);
}

void Log::Write(LogLevel level, std::string_view message)
{
    // A sink that logs (directly or through code it calls) would wait on the lock this thread
    // holds; what it logs goes to stderr instead.
    thread_local bool inSink = false;
    if (!inSink)
    {
        std::lock_guard lock(LogMutex());
        if (auto& sink = CurrentSink())
        {
            inSink = true;
            struct Leave
            {
                ~Leave() { inSink = false; }
            } leave;
            sink(level, message);
            return;
        }
    }
    const char* prefix = level == LogLevel::Error ? "[error] " : "[info] ";
    std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(message.size()), message.data());
}

Log::Sink Log::SetSink(Sink sink)
{
    std::lock_guard lock(LogMutex());
    return std::exchange(CurrentSink(), std::move(sink));
}

} // namespace Engine
