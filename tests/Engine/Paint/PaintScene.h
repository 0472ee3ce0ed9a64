/*
 * Sets up what the paint tests share: a scene object carrying a mesh, a renderer, a paintable
 * texture and a counter, and a one-point stroke to apply to it.
 */
#pragma once

#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Paint/ChannelCounter.h"
#include "Engine/Paint/PaintableTexture.h"
#include "Engine/Render/MeshFilter.h"
#include "Engine/Render/MeshRenderer.h"

#include <memory>
#include <string>

namespace PaintScene
{

// Borrowed pointers: paint and counter are components of object and must not be used once it is
// destroyed.
struct Painted
{
    Engine::SceneObject* object;
    Engine::Paint::PaintableTexture* paint;
    Engine::Paint::ChannelCounter* counter;
};

// An object drawing `mesh` with a paintable texture and a counter that counts only when told.
inline Painted MakePaintable(std::shared_ptr<Engine::Mesh> mesh, int width, int height, Engine::Color32 fill,
                             std::string name = "painted")
{
    auto* object = Engine::SceneObject::Create(std::move(name));
    object->AddComponent<Engine::MeshFilter>(std::move(mesh));
    // The renderer goes on before the paintable texture, which looks for one as soon as it is
    // added and logs an error without it.
    object->AddComponent<Engine::MeshRenderer>(std::make_shared<Engine::Material>());
    auto& paint = object->AddComponent<Engine::Paint::PaintableTexture>(width, height, fill);
    auto& counter = object->AddComponent<Engine::Paint::ChannelCounter>();
    counter.countOnStart = false;
    return {object, &paint, &counter};
}

inline Engine::Paint::BrushStroke Dab(Engine::Vector3 at, float radius, Engine::Color color,
                                      Engine::Paint::BlendMode mode = Engine::Paint::BlendMode::PaintColor,
                                      float hardness = 1.0f)
{
    Engine::Paint::BrushStroke stroke;
    // Equal end points make the stroke a single sphere instead of a sweep.
    stroke.from = stroke.to = at;
    stroke.radius = radius;
    stroke.hardness = hardness;
    stroke.color = color;
    stroke.mode = mode;
    return stroke;
}

} // namespace PaintScene
