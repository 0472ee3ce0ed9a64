#pragma once

namespace Engine
{
class SceneObject;
class Transform;
} // namespace Engine

namespace Content
{

// The three shoe models, registered under the names ShoeSkinConfiguration uses.
struct BalenciagaTemplate
{
    static constexpr const char* Name = "Balenciaga";
    static Engine::SceneObject* Build(Engine::Transform* parent);
};

struct NikeAirTemplate
{
    static constexpr const char* Name = "NikeAir";
    static Engine::SceneObject* Build(Engine::Transform* parent);
};

struct AirJordanTemplate
{
    static constexpr const char* Name = "AirJordan";
    static Engine::SceneObject* Build(Engine::Transform* parent);
};

} // namespace Content
