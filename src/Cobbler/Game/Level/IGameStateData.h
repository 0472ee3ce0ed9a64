#pragma once

namespace Game::Level
{

// Marks the scene data components of a shoe, so one list holds them all for destruction.
class IGameStateData
{
public:
    virtual ~IGameStateData() = default;
};

} // namespace Game::Level
