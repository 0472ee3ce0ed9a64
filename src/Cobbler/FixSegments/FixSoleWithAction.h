#pragma once

#include "Cobbler/FixSegments/FixSegment.h"
#include "Engine/Core/Math.h"

namespace Engine::Di
{
class SignalBus;
}
namespace Game::Input
{
class GameInputController;
}
namespace Game::Level
{
class GlueStateData;
}
namespace Game::Units
{
class ShoeView;
}

namespace FixSegments
{

// The player presses the glued sole on with an upward swipe of more than 200 pixels.
class FixSoleWithAction : public FixSegment
{
public:
    static constexpr float MinSwipe = 200.0f;

    FixSoleWithAction(FixStates::FixState& fixState, Game::Units::ShoeView& shoeView,
                      Game::Level::GlueStateData& data, Game::Input::GameInputController& gameInputController,
                      Engine::Di::SignalBus& signalBus);
    ~FixSoleWithAction() override;

    void Init() override;
    void Update() override;
    void End() override;

    // Up (y grows), at least 200 pixels up and more than 200 pixels long.
    static bool IsSwipeUp(Engine::Vector3 swipeStartPos, Engine::Vector3 swipeCurrentPos);

private:
    void FixGesture(Engine::Vector3 swipeStartPos, Engine::Vector3 swipeCurrentPos);

    Game::Units::ShoeView& shoeView_;
    Game::Level::GlueStateData& data_;
    Game::Input::GameInputController& gameInputController_;
    Engine::Di::SignalBus& signalBus_;
};

} // namespace FixSegments
