#pragma once

namespace Core::Scenes
{

// The scenes the game loads by type; a scene's name is the value's name.
enum class SceneType
{
    Loading = 0,
    Game = 1,
    Ui = 2,
};

} // namespace Core::Scenes
