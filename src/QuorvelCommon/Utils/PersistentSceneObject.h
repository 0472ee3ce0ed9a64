#pragma once

#include "Engine/Core/Component.h"

namespace QuorvelCommon::Utils
{

// Keeps its scene object alive across the loading of other scenes.
class PersistentSceneObject : public Engine::Component
{
public:
    void Awake() override;
};

} // namespace QuorvelCommon::Utils
