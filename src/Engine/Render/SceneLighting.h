#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Render/Lighting.h"

namespace Engine
{

// Sets the light of the scenes while it is live; the first one found wins, and without one the
// renderers use Lighting's defaults.
class SceneLighting : public Component
{
public:
    SceneLighting() = default;
    explicit SceneLighting(const Lighting& values) : lighting(values) {}

    Lighting lighting;
};

} // namespace Engine
