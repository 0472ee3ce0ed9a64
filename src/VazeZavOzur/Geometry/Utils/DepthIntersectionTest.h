#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Render/Bounds.h"

#include <optional>

namespace Engine
{
class Transform;
class MeshRenderer;
class MeshFilter;
} // namespace Engine

namespace VazeZavOzur::Geometry::Utils
{

// Editor check of the blade depth test. The engine has no gizmo drawing, so the wire box the editor view
// would draw is exposed as data: the renderer's bounds and whether to show them red (piercing).
class DepthIntersectionTest : public Engine::Component
{
public:
    Engine::Ref<Engine::Transform> knife;
    Engine::Ref<Engine::Transform> model;
    Engine::Ref<Engine::MeshRenderer> renderer;
    Engine::Ref<Engine::MeshFilter> filter;
    float depth = 0.0f;
    float maxDepth = 0.0f;

    // Nothing until all four references are set (and the filter has a mesh).
    std::optional<bool> IsIntersecting() const;
    // The renderer's mesh bounds in world space, as the wire box covers them.
    std::optional<Engine::Bounds> RendererBounds() const;
};

} // namespace VazeZavOzur::Geometry::Utils
