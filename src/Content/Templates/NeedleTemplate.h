#pragma once

namespace Engine
{
class SceneObject;
class Transform;
} // namespace Engine

namespace Content
{

// The stitching needle with its thread; "NeedleFix" runs it along the first model's seam,
// leaving stitches. Built in that model's space: put it where the model's origin stands.
struct NeedleTemplate
{
    static constexpr const char* Name = "Needle";
    static Engine::SceneObject* Build(Engine::Transform* parent);
};

} // namespace Content
