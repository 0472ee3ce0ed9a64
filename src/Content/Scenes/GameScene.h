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
    // Starts building, on workers, the set and the tools the scene and its first level show.
    static void Prefetch();
};

} // namespace Content
