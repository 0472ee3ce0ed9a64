/*
 * Pairs the scene name "Loading" with its static build function.
 */
#pragma once

namespace Engine
{
class Scene;
}

namespace Content
{

struct LoadingScene
{
    static constexpr const char* Name = "Loading";
    static void Build(Engine::Scene& scene);
};

} // namespace Content
