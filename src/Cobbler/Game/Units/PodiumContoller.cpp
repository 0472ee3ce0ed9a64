/*
 * Plays the podium's tween in either direction; with no tween assigned, both calls do nothing.
 */
#include "Cobbler/Game/Units/PodiumContoller.h"

#include "Engine/Tweening/TweenAnimation.h"

namespace Game::Units
{

void PodiumContoller::PlayForward()
{
    if (doTweenAnimation)
        doTweenAnimation->PlayForward();
}

void PodiumContoller::PlayBackward()
{
    if (doTweenAnimation)
        doTweenAnimation->PlayBackwards();
}

} // namespace Game::Units
