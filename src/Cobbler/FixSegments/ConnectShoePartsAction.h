#pragma once

#include "Cobbler/FixSegments/FixSegment.h"
#include "Engine/Core/Math.h"
#include "Engine/Tweening/Sequence.h"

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

// The player pulls the torn parts together with a swipe across the tear; a hint floats up at
// the tear meanwhile.
class ConnectShoePartsAction : public FixSegment
{
public:
    ConnectShoePartsAction(FixStates::FixState& fixState, Game::Units::ShoeView& shoeView,
                           Game::Level::StitchStateData& data, Game::Input::GameInputController& gameInputController);
    ~ConnectShoePartsAction() override;

    void Init() override;
    void Update() override;
    void End() override;

private:
    void FixGesture(Engine::Vector3 swipeStartPos, Engine::Vector3 swipeCurrentPos);

    Game::Input::GameInputController& gameInputController_;
    Engine::SceneObject* shineTip_;
    Game::Units::ShoeView& shoeView_;
    Engine::Tweening::Sequence tweenSequance_;
};

} // namespace FixSegments
