#pragma once

#include "Cobbler/FixSegments/FixSegment.h"
#include "Engine/Core/Ref.h"

namespace Game::Camera
{
class PathController;
}
namespace Game::Level
{
class GlobalData;
class GlueStateData;
} // namespace Game::Level
namespace Game::Units
{
class ShoeView;
}

namespace FixSegments
{

// First glue step: the camera flies to the front of the shoe. Building it already lets the sole
// hang ("BrokeSole") and hides the glue gun.
class FocusOnFront : public FixSegment
{
public:
    FocusOnFront(FixStates::FixState& fixState, Game::Units::ShoeView& shoeView, Game::Level::GlueStateData& data,
                 Game::Level::GlobalData& dataGlobal);
    ~FocusOnFront() override;

    void Init() override;
    void Update() override;
    void End() override;

private:
    void PathComplete();

    Game::Units::ShoeView& shoeView_;
    Game::Level::GlueStateData& data_;
    Game::Level::GlobalData& dataGlobal_;
    // The handler stays on the path after End; the path may outlive the step.
    Engine::Ref<Game::Camera::PathController> startPath_;
};

} // namespace FixSegments
