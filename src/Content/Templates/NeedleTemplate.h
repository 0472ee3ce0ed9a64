#pragma once

namespace Engine
{
class SceneObject;
class Transform;
} // namespace Engine

namespace Content
{

// The stitching needle with its thread; "NeedleFix" runs it along the seam, leaving stitches.
// Built at the tear (the seam runs along local x, the shoe's surface faces -z).
struct NeedleTemplate
{
    static constexpr const char* Name = "Needle";
    static constexpr float SeamLength = 0.9f;
    static Engine::SceneObject* Build(Engine::Transform* parent);
};

} // namespace Content
