/*
 * Declares a log recorder that tests create before the code they watch and then search by text
 * fragment, at every level or among errors only.
 */
#pragma once

#include "Engine/Core/Log.h"

#include <string>
#include <vector>

namespace TestSupport
{

// Captures every log line for the lifetime of the object.
class LogCapture
{
public:
    struct Line
    {
        Engine::LogLevel level;
        std::string text;
    };

    LogCapture();
    ~LogCapture();
    // The installed sink points at this very object.
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Line>& Lines() const { return lines_; }
    bool Contains(const std::string& fragment) const;
    bool ContainsError(const std::string& fragment) const;

private:
    std::vector<Line> lines_;
    Engine::Log::Sink previous_;
};

} // namespace TestSupport
