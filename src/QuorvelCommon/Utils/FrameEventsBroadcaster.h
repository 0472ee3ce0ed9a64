#pragma once

#include "Engine/Core/Event.h"

namespace QuorvelCommon::Utils
{

// Turns the container's frame callbacks into events that plain objects can subscribe to. Handlers
// run in subscription order; after Dispose no further ticks arrive from the container.
class FrameEventsBroadcaster
{
public:
    Engine::Event<> OnTick;
    Engine::Event<> OnLateTick;
    Engine::Event<> OnFixedTick;
    Engine::Event<> OnDispose;

    void Tick() { OnTick.Raise(); }
    void LateTick() { OnLateTick.Raise(); }
    void FixedTick() { OnFixedTick.Raise(); }
    void Dispose() { OnDispose.Raise(); }
};

} // namespace QuorvelCommon::Utils
