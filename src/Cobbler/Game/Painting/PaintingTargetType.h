#pragma once

namespace Game::Painting
{

// The direction of a coverage goal.
enum class PaintingTargetType
{
    Increase = 0, // done when enough of the surface has been coloured
    Decrease = 1, // done when enough of it has been cleared
};

} // namespace Game::Painting
