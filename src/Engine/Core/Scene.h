#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Engine
{

class SceneObject;

// A loaded scene: a name and the root objects it owns.
class Scene
{
public:
    explicit Scene(std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return name_; }
    std::vector<SceneObject*> RootObjects() const;
    bool IsLoaded() const { return loaded_; }

    // The first root (depth first: any object) with this name, active or not.
    SceneObject* Find(const std::string& name) const;

private:
    friend class SceneManager;
    friend class SceneObject;
    friend class Runtime;

    std::string name_;
    bool loaded_ = false;
    std::vector<std::unique_ptr<SceneObject>> roots_;
};

} // namespace Engine
