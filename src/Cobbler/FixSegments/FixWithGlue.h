#pragma once

#include "Cobbler/FixSegments/FixSegment.h"
#include "Cobbler/Game/Input/TouchData.h"
#include "Engine/Core/Ref.h"

namespace Engine::Di
{
class SignalBus;
}
namespace Game::Camera
{
class PathController;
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

// The glue gun and the camera travel along the sole only while a finger is held down; the step
// ends when the glue path has run its whole length.
class FixWithGlue : public FixSegment
{
public:
    FixWithGlue(FixStates::FixState& fixState, Game::Units::ShoeView& shoeView, Game::Level::GlueStateData& data,
                Game::Input::GameInputController& gameInputController, Engine::Di::SignalBus& signalBus);
    ~FixWithGlue() override;

    void Init() override;
    void Update() override;
    void End() override;

private:
    void ProgressWithGlue(Game::Input::TouchData touch);
    void StopProgressWithGlue(Game::Input::TouchData touch);
    void OnPathComplete();
    void Unsubscribe();

    Game::Units::ShoeView& shoeView_;
    Game::Level::GlueStateData& data_;
    Game::Input::GameInputController& gameInputController_;
    Engine::Di::SignalBus& signalBus_;
    Engine::Ref<Game::Camera::PathController> gluePath_;
};

} // namespace FixSegments
