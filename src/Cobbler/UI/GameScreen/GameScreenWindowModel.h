#pragma once

namespace UI::GameScreen
{

// The game screen keeps no state of its own.
struct GameScreenWindowModel
{
};

} // namespace UI::GameScreen
