#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Di/CallConstruct.h"

#include <string>

namespace Engine
{
class MeshFilter;
}

namespace VazeZavOzur::Geometry::Utils
{

// Editor check of the hull: scatters copies of a template and shows their hull in `filter`. The
// copies come from the container that injected it, like every template instance.
class ConvexerTest : public Engine::Di::Injected<ConvexerTest, Engine::Component>
{
public:
    void Construct(Engine::Di::DiContainer& container) { container_ = &container; }

    Engine::Ref<Engine::MeshFilter> filter;
    int count = 0;
    // Name of the template (registered in the resources) whose copies are scattered.
    std::string cube;

    // Builds `count` copies, each at a random position in -1..1 per axis, turned by random Euler angles in
    // 0..360 and scaled uniformly by 1 + a random value in 0..1; sets the hull of their meshes as the
    // filter's mesh; destroys the copies at once.
    void Generate();

private:
    Engine::Di::DiContainer* container_ = nullptr;
};

} // namespace VazeZavOzur::Geometry::Utils
