#pragma once

// The binding half of the container (Bind, BindInterfacesTo, BindFactory, BindMemoryPool,
// DeclareSignal, ...). Kept apart from DiContainer.h because it brings in the JSON library
// through settings bindings; what only resolves or injects includes DiContainer.h.

#include "Engine/Di/AllImplementationsBuilder.h"
#include "Engine/Di/BindBuilder.h"
#include "Engine/Di/DiContainer.h"
#include "Engine/Di/FactoryBindBuilder.h"
#include "Engine/Di/PoolBindBuilder.h"
#include "Engine/Di/SignalBus.h"

template <class Signal> void Engine::Di::DiContainer::DeclareSignal()
{
    Resolve<SignalBus>()->DeclareSignal<Signal>();
}
