#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Di/IDisposable.h"
#include "Engine/Di/IFixedTickable.h"
#include "Engine/Di/ILateTickable.h"
#include "Engine/Di/ITickable.h"

namespace QuorvelCommon::Utils
{

// Turns the container's frame callbacks into events that plain objects can subscribe to. Handlers
// run in subscription order; after Dispose no further ticks arrive from the container.
class FrameEventsBroadcaster : public Engine::Di::ITickable,
                               public Engine::Di::ILateTickable,
                               public Engine::Di::IFixedTickable,
                               public Engine::Di::IDisposable
{
public:
    Engine::Event<> OnTick;
    Engine::Event<> OnLateTick;
    Engine::Event<> OnFixedTick;
    Engine::Event<> OnDispose;

    void Tick() override { OnTick.Raise(); }
    void LateTick() override { OnLateTick.Raise(); }
    void FixedTick() override { OnFixedTick.Raise(); }
    void Dispose() override { OnDispose.Raise(); }
};

} // namespace QuorvelCommon::Utils
