/*
 * Swaps the log's sink for one that stores the lines and puts the earlier sink back at the end, so
 * nested captures must end in reverse order.
 */
#include "Support/LogCapture.h"

namespace TestSupport
{

LogCapture::LogCapture()
{
    previous_ = Engine::Log::SetSink(
        [this](Engine::LogLevel level, std::string_view text) {
            lines_.push_back({level, std::string(text)});
        });
}

LogCapture::~LogCapture()
{
    // The installed sink writes to lines_, so it is replaced before that member is destroyed.
    Engine::Log::SetSink(std::move(previous_));
}

bool LogCapture::Contains(const std::string& fragment) const
{
    for (const auto& line : lines_)
        if (line.text.find(fragment) != std::string::npos)
            return true;
    return false;
}

bool LogCapture::ContainsError(const std::string& fragment) const
{
    for (const auto& line : lines_)
        if (line.level == Engine::LogLevel::Error && line.text.find(fragment) != std::string::npos)
            return true;
    return false;
}

} // namespace TestSupport
