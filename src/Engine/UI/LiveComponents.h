#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/SceneObject.h"

#include <vector>

namespace Engine::UI
{

// The components of an object implementing T that are enabled on an active object.
template <class T> std::vector<T*> LiveComponents(const SceneObject& object)
{
    std::vector<T*> live;
    for (T* c : object.GetComponents<T>())
        if (const auto* component = dynamic_cast<const Component*>(c); component && component->IsActiveAndEnabled())
            live.push_back(c);
    return live;
}

template <class T> T* LiveComponent(const SceneObject& object)
{
    for (T* c : object.GetComponents<T>())
        if (const auto* component = dynamic_cast<const Component*>(c); component && component->IsActiveAndEnabled())
            return c;
    return nullptr;
}

} // namespace Engine::UI
