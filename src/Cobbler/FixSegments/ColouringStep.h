#pragma once

#include "Cobbler/FixSegments/FixSegment.h"
#include "Cobbler/Game/Painting/PaintingTargetType.h"
#include "Cobbler/Game/Units/ShoeController.h"
#include "Engine/Core/Ref.h"

namespace Game::Painting
{
class SprayingProgressProvider;
}
namespace Game::Units
{
class ShoeView;
}

namespace FixSegments
{

// What the foam, water and spray steps share: the subscription to the coverage meter of their
// state, whose goal sets `change`, and the per-frame turn toward the shoe.
class ColouringStep : public FixSegment
{
public:
    ~ColouringStep() override;

    void Update() override;

protected:
    ColouringStep(FixStates::FixState& fixState, Game::Units::ShoeView& shoeView,
                  Game::Units::ShoeController::ShoeState state);

    void SubscribeMeter();
    void UnsubscribeMeter();

    Game::Units::ShoeView& shoeView_;

private:
    void PaintingFinish(Game::Painting::PaintingTargetType type);

    Game::Units::ShoeController::ShoeState state_;
    Engine::Ref<Game::Painting::SprayingProgressProvider> meter_;
};

} // namespace FixSegments
