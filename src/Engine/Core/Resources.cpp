/*
 * Holds one process-wide table of template builders and the assets folder that settings files are
 * read from. A template has to be registered before BuildTemplate() looks it up by name. Settings
 * are read from disk and parsed anew on each LoadSettings() call, and a missing file or bad JSON
 * comes out as a runtime_error.
 */
#include "Engine/Core/Resources.h"

#include "Engine/Core/DeferredLifecycle.h"
#include "Engine/IO/AtomicFile.h"
#include "Engine/IO/JsonError.h"
#include "Engine/IO/JsonReader.h"

#include <cstdlib>
#include <map>
#include <stdexcept>
#include <unistd.h>

#ifndef COBBLER_DEFAULT_ASSETS
#define COBBLER_DEFAULT_ASSETS "assets"
#endif

namespace Engine
{
namespace
{
struct State
{
    std::map<std::string, Resources::Builder> templates;
    std::filesystem::path assets;
};

State& S()
{
    static State state;
    return state;
}

std::filesystem::path DefaultAssetsPath()
{
    // An empty variable counts as unset; any other value wins, even if no such folder exists.
    if (const char* env = std::getenv("COBBLER_ASSETS"); env && *env)
        return env;
    char buffer[4096];
    const ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof(buffer) - 1);
    if (n > 0)
    {
        // readlink adds no terminating zero, so the string's length comes from n.
        const auto beside =
            std::filesystem::path(std::string(buffer, static_cast<std::size_t>(n))).parent_path() / "assets";
        if (std::filesystem::is_directory(beside))
            return beside;
    }
    return COBBLER_DEFAULT_ASSETS;
}
} // namespace

void Resources::RegisterTemplate(const std::string& name, Builder builder)
{
    // A second builder under the same name replaces the first.
    S().templates[name] = std::move(builder);
}

bool Resources::HasTemplate(const std::string& name)
{
    return S().templates.contains(name);
}

SceneObject* Resources::BuildTemplate(const std::string& name, Transform* parent)
{
    auto it = S().templates.find(name);
    if (it == S().templates.end())
        throw std::runtime_error("Resource template '" + name + "' is not registered");
    // Stays open until the builder has returned, so the hooks of a half-built tree wait.
    DeferredLifecycle defer;
    return it->second(parent);
}

std::filesystem::path Resources::SettingsPath(const std::string& name)
{
    return AssetsPath() / "settings" / (name + ".json");
}

nlohmann::ordered_json Resources::LoadSettings(const std::string& name)
{
    const auto path = SettingsPath(name);
    const auto text = IO::AtomicFile::Read(path);
    if (!text)
        throw std::runtime_error("Settings asset '" + name + "' not found at '" + path.string() + "'");
    try
    {
        return IO::JsonReader::Parse(*text);
    }
    catch (const IO::JsonError& e)
    {
        throw std::runtime_error("Settings asset '" + path.string() + "' is not valid JSON: " + e.what());
    }
}

const std::filesystem::path& Resources::AssetsPath()
{
    // Looked up once and kept; an empty path given to SetAssetsPath() brings the lookup back.
    if (S().assets.empty())
        S().assets = DefaultAssetsPath();
    return S().assets;
}

void Resources::SetAssetsPath(std::filesystem::path path)
{
    S().assets = std::move(path);
}

void Resources::ClearTemplates()
{
    S().templates.clear();
}

} // namespace Engine
