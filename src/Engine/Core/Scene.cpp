/*
 * Hands out plain pointers to the objects a scene owns and searches its trees by name; ownership
 * stays with the scene.
 */
#include "Engine/Core/Scene.h"

#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"

namespace Engine
{

Scene::Scene(std::string name) : name_(std::move(name)) {}

Scene::~Scene() = default;

std::vector<SceneObject*> Scene::RootObjects() const
{
    std::vector<SceneObject*> roots;
    roots.reserve(roots_.size());
    for (const auto& root : roots_)
        roots.push_back(root.get());
    return roots;
}

SceneObject* Scene::Find(const std::string& name) const
{
    // Roots win over deeper objects: with roots A (holding a child X) and X, a search for X gives
    // the root.
    for (const auto& root : roots_)
    {
        if (root->Name() == name)
            return root.get();
    }
    for (const auto& root : roots_)
    {
        for (auto* transform : root->GetComponentsInChildren<Transform>(true))
            if (transform->GetSceneObject().Name() == name)
                return &transform->GetSceneObject();
    }
    return nullptr;
}

} // namespace Engine
