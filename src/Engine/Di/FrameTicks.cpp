/*
 * Registers one handler per frame phase and removes them on destruction; each handler holds a
 * shared pointer, so the container stays alive while it is registered.
 */
#include "Engine/Di/FrameTicks.h"

#include "Engine/Di/DiContainer.h"

namespace Engine::Di
{

FrameTicks::FrameTicks(std::shared_ptr<DiContainer> container)
{
    auto& runtime = Runtime::Current();
    tick_ = runtime.AddFrameHandler(FramePhase::Tick, [container] { container->Tick(); });
    lateTick_ = runtime.AddFrameHandler(FramePhase::LateTick, [container] { container->LateTick(); });
    fixedTick_ = runtime.AddFrameHandler(FramePhase::FixedStep, [container] { container->FixedTick(); });
}

FrameTicks::~FrameTicks()
{
    // The runtime may be gone first, and then there is nothing to unregister from.
    if (!Runtime::Exists())
        return;
    auto& runtime = Runtime::Current();
    runtime.RemoveFrameHandler(tick_);
    runtime.RemoveFrameHandler(lateTick_);
    runtime.RemoveFrameHandler(fixedTick_);
}

} // namespace Engine::Di
