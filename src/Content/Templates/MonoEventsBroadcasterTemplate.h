#pragma once

namespace Engine
{
class SceneObject;
class Transform;
} // namespace Engine

namespace Content
{

// The resource template "MonoEventsBroadcaster": one object with the broadcaster.
struct MonoEventsBroadcasterTemplate
{
    static constexpr const char* Name = "MonoEventsBroadcaster";
    static Engine::SceneObject* Build(Engine::Transform* parent);
};

} // namespace Content
