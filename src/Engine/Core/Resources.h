#pragma once

#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

namespace Engine
{

class SceneObject;
class Transform;
namespace Di
{
class DiContainer;
}

// Named templates (builder functions that make a tree of scene objects) and settings assets
// (JSON files under assets/settings/).
class Resources
{
public:
    using Builder = std::function<SceneObject*(Transform* parent)>;

    static void RegisterTemplate(const std::string& name, Builder builder);
    static bool HasTemplate(const std::string& name);
    // Templates are instantiated through an injection container
    // (DiContainer::InstantiatePrefabResource, template bindings, factories and pools), so a new
    // tree is always injected before it wakes.

    // Throws naming the file when it is missing or not valid JSON.
    static nlohmann::ordered_json LoadSettings(const std::string& name);
    static std::filesystem::path SettingsPath(const std::string& name);

    // The assets folder: $COBBLER_ASSETS, else "assets" beside the executable, else the
    // source tree's assets folder.
    static const std::filesystem::path& AssetsPath();
    static void SetAssetsPath(std::filesystem::path path);

    static void ClearTemplates();

private:
    friend class Di::DiContainer;
    // Runs the builder with component lifecycles deferred until the outermost deferral ends,
    // so the container can inject the new tree first. Throws for an unknown name.
    static SceneObject* BuildTemplate(const std::string& name, Transform* parent);
};

} // namespace Engine
