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
    // Queues on the worker pool the set and the tools the scene and its first level show. Queue
    // it after the shoes' models: the first spawn waits for the trainer, so nothing may go ahead
    // of it, and a piece whose job has not started by then is built on the spot.
    static void Prefetch();
};

} // namespace Content
