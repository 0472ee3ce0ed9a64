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
};

} // namespace Content
