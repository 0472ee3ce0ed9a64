#pragma once

#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

namespace Engine
{

class SceneObject;
class Transform;

// Named templates (builder functions that make a tree of scene objects) and settings assets
// (JSON files under assets/settings/).
class Resources
{
public:
    using Builder = std::function<SceneObject*(Transform* parent)>;

    static void RegisterTemplate(const std::string& name, Builder builder);
    static bool HasTemplate(const std::string& name);
    // Runs the builder with component lifecycles deferred until the outermost deferral ends,
    // so the caller can inject the new tree first. Throws for an unknown name.
    static SceneObject* BuildTemplate(const std::string& name, Transform* parent = nullptr);
    // Builds and wakes the tree, without injection.
    static SceneObject* Instantiate(const std::string& name, Transform* parent = nullptr);

    // Throws naming the file when it is missing or not valid JSON.
    static nlohmann::ordered_json LoadSettings(const std::string& name);
    static std::filesystem::path SettingsPath(const std::string& name);

    // The assets folder: $COBBLER_ASSETS, else "assets" beside the executable, else the
    // source tree's assets folder.
    static const std::filesystem::path& AssetsPath();
    static void SetAssetsPath(std::filesystem::path path);

    static void ClearTemplates();
};

} // namespace Engine
