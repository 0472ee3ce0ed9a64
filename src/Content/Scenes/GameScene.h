#pragma once

namespace Engine
{
class Scene;
}

namespace Content
{

struct GameScene
{
    static constexpr const char* Name = "Game";
    static void Build(Engine::Scene& scene);
    // Queues on the worker pool the set and the tools the scene and its first level show. Small
    // and needed first (the scene's build), so queue them before the shoes' models.
    static void Prefetch();
};

} // namespace Content
