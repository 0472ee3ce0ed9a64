#pragma once

#include "Engine/Core/Application.h"
#include "Engine/Core/Runtime.h"
#include "QuorvelCommon/TempFolder.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace SdkTests
{

// A runtime and a fresh persistent data folder, so the stand-ins write under <temp>/sdk.
class SdkFixture
{
public:
    SdkFixture()
    {
        previousPath_ = Engine::Application::PersistentDataPath();
        Engine::Application::SetPersistentDataPath(folder_.Path().string());
    }
    ~SdkFixture() { Engine::Application::SetPersistentDataPath(previousPath_); }

    // The JSON lines a stand-in recorded.
    std::vector<nlohmann::ordered_json> Recorded(const std::string& service) const
    {
        std::vector<nlohmann::ordered_json> lines;
        std::ifstream file(folder_.Path() / "sdk" / (service + ".jsonl"));
        for (std::string line; std::getline(file, line);)
            lines.push_back(nlohmann::ordered_json::parse(line));
        return lines;
    }

    Engine::Runtime runtime_;
    QuorvelCommonTests::TempFolder folder_;

private:
    std::string previousPath_;
};

} // namespace SdkTests
