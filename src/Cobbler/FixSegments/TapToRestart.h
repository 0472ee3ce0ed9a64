/*
 * Declares a step that waits for a tap, driven by its stage through Init and Update, with Restart
 * as the tap handler in between.
 */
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
class GlobalData;
class PaintStateData;
} // namespace Game::Level
namespace Game::Units
{
class ShoeView;
}

namespace FixSegments
{

// "Tap to continue": once the camera has arrived, any tap completes the shoe.
class TapToRestart : public FixSegment
{
public:
    TapToRestart(FixStates::FixState& fixState, Game::Units::ShoeView& shoeView, Game::Level::PaintStateData& data,
                 Game::Level::GlobalData& dataGlobal, Game::Input::GameInputController& gameInputController,
                 Engine::Di::SignalBus& signalBus);
    // Drops the tap subscription, so the input controller must outlive the step.
    ~TapToRestart() override;

    void Init() override;
    void Update() override;
    void End() override;

private:
    // Takes the tap position only to match OnTap's signature; where the tap lands does not matter.
    void Restart(Engine::Vector3 position);

    Game::Units::ShoeView& shoeView_;
    Game::Level::PaintStateData& data_;
    Game::Level::GlobalData& dataGlobal_;
    Game::Input::GameInputController& gameInputController_;
    Engine::Di::SignalBus& signalBus_;
};

} // namespace FixSegments
