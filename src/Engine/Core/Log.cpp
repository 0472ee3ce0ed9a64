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
    std::lock_guard lock(LogMutex());
    if (auto& sink = CurrentSink())
    {
        sink(level, message);
        return;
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
