#pragma once

#include "Engine/Core/Component.h"

namespace Engine::Tweening
{
class TweenAnimation;
}

namespace Game::Units
{

// The podium the shoe is shown on; plays its authored movement forwards and backwards.
class PodiumContoller : public Engine::Component
{
public:
    Engine::Tweening::TweenAnimation* doTweenAnimation = nullptr;

    void PlayForward();
    void PlayBackward();
};

} // namespace Game::Units
