#pragma once

#include "Cobbler/Game/Painting/PaintingTargetType.h"
#include "Cobbler/Game/Units/ShoeController.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"

#include <vector>

namespace Engine::Paint
{
class ChannelCounter;
}

namespace Game::Painting
{

// The coverage meter of one paintable state of a shoe: after the frame's updates it compares its
// counters' ratio with the goal (strictly) and reports the goal once in its life.
class SprayingProgressProvider : public Engine::Component
{
public:
    PaintingTargetType targetType = PaintingTargetType::Increase;
    Units::ShoeController::ShoeState shoeState = Units::ShoeController::ShoeState::Paint;
    std::vector<Engine::Paint::ChannelCounter*> channelCounter;
    float decreaseFinalCount = 0.0f;
    float increaseFinalCount = 1.0f;

    Engine::Event<PaintingTargetType> OnPaintingFinish;
    // Progress() after the frame's updates, whenever it changed, until the goal is reported.
    Engine::Event<float> OnPaintingProgressUpdate;

    PaintingTargetType TargetType() const { return targetType; }
    Units::ShoeController::ShoeState ShoeState() const { return shoeState; }
    bool IsPaintingFinished() const { return isPaintingFinished_; }

    // The ratio the goal is tested on (red for Increase, alpha for Decrease) of the last counter,
    // which alone decides; 0 without counters.
    float Progress() const;

    void LateUpdate() override;

private:
    bool isPaintingFinished_ = false;
    float reportedProgress_ = -1.0f;
};

} // namespace Game::Painting
