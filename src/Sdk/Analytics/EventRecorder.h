#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

namespace Sdk::Analytics
{

// The "server side" of an analytics stand-in: every call the service receives becomes one JSON
// line in <data folder>/sdk/<service>.jsonl, stamped with the real time since start ("at", seconds).
class EventRecorder
{
public:
    explicit EventRecorder(std::string service);

    void Record(const nlohmann::ordered_json& entry);
    std::filesystem::path FilePath() const;

private:
    std::string service_;
    bool failureLogged_ = false;
};

} // namespace Sdk::Analytics
