/*
 * Appends each entry to the service's own file, opening and closing it on every call so that no
 * record stays buffered between calls.
 */
#include "Sdk/Analytics/EventRecorder.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Sdk/SdkFolder.h"

#include <cmath>
#include <fstream>

namespace Sdk::Analytics
{

EventRecorder::EventRecorder(std::string service) : service_(std::move(service)) {}

std::filesystem::path EventRecorder::FilePath() const
{
    return SdkFolder::Path() / (service_ + ".jsonl");
}

void EventRecorder::Record(const nlohmann::ordered_json& entry)
{
    nlohmann::ordered_json line;
    line["at"] = std::round(Engine::Time::RealtimeSinceStartup() * 1000.0) / 1000.0;
    // Equal keys are overwritten, so an entry with its own "at" would replace the time stamp.
    line.update(entry);
    const auto path = FilePath();
    std::error_code ignored;
    std::filesystem::create_directories(path.parent_path(), ignored);
    std::ofstream file(path, std::ios::app | std::ios::binary);
    // Invalid UTF-8 is replaced, where the default handler would throw.
    file << line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
    file.flush();
    if (!file && !failureLogged_)
    {
        failureLogged_ = true;
        Engine::Log::Error(service_ + " stand-in: cannot write " + path.string());
    }
}

} // namespace Sdk::Analytics
