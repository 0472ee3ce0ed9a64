#include "Content/Templates/TemplateKit.h"

#include "Cobbler/Game/Painting/SprayingProgressProvider.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Paint/ChannelCounter.h"
#include "Engine/Paint/PaintableTexture.h"
#include "Engine/Physics/MeshCollider.h"
#include "Engine/Render/MeshFilter.h"
#include "Engine/Render/MeshRenderer.h"

#include <cmath>

namespace Content
{

std::shared_ptr<Engine::Material> TemplateKit::Material(const std::string& name, Engine::Color color,
                                                        bool unlit, bool transparent)
{
    auto material = std::make_shared<Engine::Material>();
    material->name = name;
    material->color = color;
    material->shading = unlit ? Engine::ShadingModel::Unlit : Engine::ShadingModel::Lit;
    material->transparent = transparent;
    return material;
}

Engine::SceneObject& TemplateKit::MeshObject(const std::string& name, Engine::Transform* parent,
                                             std::shared_ptr<Engine::Mesh> mesh,
                                             std::shared_ptr<Engine::Material> material)
{
    auto* object = Engine::SceneObject::Create(name, parent);
    object->AddComponent<Engine::MeshFilter>(std::move(mesh));
    object->AddComponent<Engine::MeshRenderer>(std::move(material));
    return *object;
}

Engine::SceneObject& TemplateKit::Point(const std::string& name, Engine::Transform* parent,
                                        Engine::Vector3 position)
{
    auto* object = Engine::SceneObject::Create(name, parent);
    object->GetTransform().SetLocalPosition(position);
    return *object;
}

TemplateKit::Paintable TemplateKit::PaintableSurface(const std::string& name, Engine::Transform* parent,
                                                     std::shared_ptr<Engine::Mesh> mesh, int layer,
                                                     int textureSize,
                                                     const std::function<Engine::Color(float, float)>& fill,
                                                     bool transparent)
{
    Paintable surface;
    surface.object =
        &MeshObject(name, parent, mesh, Material(name, Engine::Color::White(), false, transparent));
    surface.object->SetLayer(layer);
    surface.texture =
        &surface.object->AddComponent<Engine::Paint::PaintableTexture>(textureSize, textureSize);
    Engine::Texture2D& texture = *surface.texture->Texture();
    for (int y = 0; y < textureSize; ++y)
        for (int x = 0; x < textureSize; ++x)
            texture.SetPixel(x, y,
                             Engine::Color32::From(fill((static_cast<float>(x) + 0.5f) / textureSize,
                                                        (static_cast<float>(y) + 0.5f) / textureSize)));
    // Bake now, as the shoe spawns: the bodies wait inactive, and a bake on a colouring stage's
    // first stroke or count would stall that frame.
    surface.texture->Surface();
    surface.counter = &surface.object->AddComponent<Engine::Paint::ChannelCounter>();
    surface.object->AddComponent<Engine::MeshCollider>(std::move(mesh));
    return surface;
}

Game::Painting::SprayingProgressProvider& TemplateKit::Meter(Engine::SceneObject& body,
                                                             Game::Units::ShoeController::ShoeState state,
                                                             Game::Painting::PaintingTargetType type,
                                                             float goal,
                                                             Engine::Paint::ChannelCounter& counter)
{
    auto& meter = body.AddComponent<Game::Painting::SprayingProgressProvider>();
    meter.shoeState = state;
    meter.targetType = type;
    if (type == Game::Painting::PaintingTargetType::Increase)
        meter.increaseFinalCount = goal;
    else
        meter.decreaseFinalCount = goal;
    meter.channelCounter = {&counter};
    return meter;
}

float TemplateKit::Noise(float x, float y)
{
    auto hash = [](int i, int j)
    {
        std::uint32_t h =
            static_cast<std::uint32_t>(i) * 374761393u + static_cast<std::uint32_t>(j) * 668265263u;
        h = (h ^ (h >> 13)) * 1274126177u;
        return static_cast<float>((h ^ (h >> 16)) & 0xffffu) / 65535.0f;
    };
    auto smooth = [](float t) { return t * t * (3.0f - 2.0f * t); };
    const int xi = static_cast<int>(std::floor(x));
    const int yi = static_cast<int>(std::floor(y));
    const float tx = smooth(x - static_cast<float>(xi));
    const float ty = smooth(y - static_cast<float>(yi));
    const float a = hash(xi, yi) + (hash(xi + 1, yi) - hash(xi, yi)) * tx;
    const float b = hash(xi, yi + 1) + (hash(xi + 1, yi + 1) - hash(xi, yi + 1)) * tx;
    return a + (b - a) * ty;
}

} // namespace Content
