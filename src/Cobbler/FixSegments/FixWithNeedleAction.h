#pragma once

#include "Cobbler/FixSegments/FixSegment.h"
#include "Engine/Core/Math.h"

namespace Engine
{
class SceneObject;
}
namespace Game::Input
{
class GameInputController;
}
namespace Game::Level
{
class StitchStateData;
}
namespace Game::Units
{
class ShoeView;
}

namespace FixSegments
{

// The player sews the closed seam with a second swipe across it; the hint marks the tear.
class FixWithNeedleAction : public FixSegment
{
public:
    FixWithNeedleAction(FixStates::FixState& fixState, Game::Units::ShoeView& shoeView,
                        Game::Level::StitchStateData& data, Game::Input::GameInputController& gameInputController);
    ~FixWithNeedleAction() override;

    void Init() override;
    void Update() override;
    void End() override;

private:
    void FixGesture(Engine::Vector3 swipeStartPos, Engine::Vector3 swipeCurrentPos);

    Game::Input::GameInputController& gameInputController_;
    Engine::SceneObject* shineTip_;
    Game::Units::ShoeView& shoeView_;
};

} // namespace FixSegments
