#pragma once

#include "Engine/Core/Runtime.h"

#include <memory>

namespace Engine::Di
{
class DiContainer;

// Drives a container's Tick, LateTick and FixedTick from the runtime's frame phases for as long
// as it exists.
class FrameTicks
{
public:
    explicit FrameTicks(std::shared_ptr<DiContainer> container);
    ~FrameTicks();
    FrameTicks(const FrameTicks&) = delete;
    FrameTicks& operator=(const FrameTicks&) = delete;

private:
    Runtime::HandlerId tick_;
    Runtime::HandlerId lateTick_;
    Runtime::HandlerId fixedTick_;
};

} // namespace Engine::Di
