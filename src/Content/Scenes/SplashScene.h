/*
 * Pairs the scene name "Splash" with its static build function.
 */
#pragma once

namespace Engine
{
class Scene;
}

namespace Content
{

struct SplashScene
{
    static constexpr const char* Name = "Splash";
    static void Build(Engine::Scene& scene);
};

} // namespace Content
