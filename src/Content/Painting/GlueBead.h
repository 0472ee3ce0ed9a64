#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"

#include <memory>
#include <optional>

namespace Engine
{
class Material;
class Mesh;
class Transform;
} // namespace Engine

namespace Content
{

// Leaves a bead of glue behind the glue gun as it travels: a drop every few centimetres.
class GlueBead : public Engine::Component
{
public:
    static constexpr float Spacing = 0.045f;
    static constexpr int MaxDrops = 80;

    Engine::Transform* holder = nullptr;

    void LateUpdate() override;

private:
    std::optional<Engine::Vector3> last_;
    std::shared_ptr<Engine::Mesh> mesh_;
    std::shared_ptr<Engine::Material> material_;
    int drops_ = 0;
};

} // namespace Content
