#pragma once

namespace Engine
{
class Component;
}

namespace VazeZavOzur::Extensions
{

class SceneObjectExtensions
{
public:
    // Activates or deactivates the scene object that carries `component`.
    static void SetActive(Engine::Component& component, bool value);
};

} // namespace VazeZavOzur::Extensions
