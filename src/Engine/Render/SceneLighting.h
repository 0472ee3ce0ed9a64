#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Render/Lighting.h"

namespace Engine
{

// Sets the light of the scenes while it is live; the first one found wins, and without one the
// renderers use Lighting's defaults. Final: the frame's collection keeps which one wins by these
// OnEnable/OnDisable.
class SceneLighting final : public Component
{
public:
    SceneLighting() = default;
    explicit SceneLighting(const Lighting& values) : lighting(values) {}

    void OnEnable() override { SceneObject::NoteHierarchyChange(); }
    void OnDisable() override { SceneObject::NoteHierarchyChange(); }

    Lighting lighting;
};

} // namespace Engine
