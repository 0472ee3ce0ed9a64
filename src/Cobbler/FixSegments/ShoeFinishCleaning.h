#pragma once

#include "Cobbler/FixSegments/FixSegment.h"

#include <optional>

namespace Engine::Di
{
class SignalBus;
}
namespace Game::Level
{
class GlobalData;
class PaintStateData;
} // namespace Game::Level
namespace Game::Units
{
class ShoeView;
}

namespace FixSegments
{

// "Perfect!": the clean shoe turns to its default orientation while the camera returns to the
// start view; 2 s of game time after the camera arrives the step ends.
class ShoeFinishCleaning : public FixSegment
{
public:
    static constexpr float WaitSeconds = 2.0f;

    ShoeFinishCleaning(FixStates::FixState& fixState, Game::Units::ShoeView& shoeView,
                       Game::Level::PaintStateData& data, Game::Level::GlobalData& dataGlobal,
                       Engine::Di::SignalBus& signalBus);

    void Init() override;
    void Update() override;
    void End() override;

private:
    void Arrived();

    Game::Units::ShoeView& shoeView_;
    Game::Level::PaintStateData& data_;
    Game::Level::GlobalData& dataGlobal_;
    Engine::Di::SignalBus& signalBus_;
    // Game time at which the camera arrived; the wait counts from there.
    std::optional<float> waitStart_;
};

} // namespace FixSegments
