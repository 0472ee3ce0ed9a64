#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Render/Material.h"

#include <memory>
#include <string>

namespace Content::Models
{

// Colour arithmetic and the plain lit material the builders share.
struct Palette
{
    // The needle's red thread, which the stitches it leaves are sewn with.
    static inline const Engine::Color Thread{0.93f, 0.34f, 0.3f, 1.0f};

    static Engine::Color Mix(Engine::Color a, Engine::Color b, float t)
    {
        return {Engine::Math::Lerp(a.r, b.r, t), Engine::Math::Lerp(a.g, b.g, t),
                Engine::Math::Lerp(a.b, b.b, t), Engine::Math::Lerp(a.a, b.a, t)};
    }
    // Darker or lighter, alpha kept.
    static Engine::Color Scale(Engine::Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }
    // A lit material (vertex colours and texture multiply it).
    static std::shared_ptr<Engine::Material> Lit(std::string name,
                                                 Engine::Color color = Engine::Color::White())
    {
        auto material = std::make_shared<Engine::Material>();
        material->name = std::move(name);
        material->color = color;
        return material;
    }
};

} // namespace Content::Models
