/*
 * Pairs the scene name "Ui" with its static build function.
 */
#pragma once

namespace Engine
{
class Scene;
}

namespace Content
{

struct UiScene
{
    static constexpr const char* Name = "Ui";
    static void Build(Engine::Scene& scene);
};

} // namespace Content
