#include "Content/Models/Workshop.h"

#include "Content/Models/MeshBuilder.h"
#include "Content/Models/Palette.h"
#include "Content/Models/Prefetched.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/MeshFilter.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/SceneLighting.h"
#include "VazeZavOzur/Extensions/Math/PerlinNoise.h"

#include <cmath>

namespace Content::Models
{
namespace
{
using Engine::Color;
using Engine::Vector2;
using Engine::Vector3;
namespace Math = Engine::Math;

// Six faces of a box from `min` to `max`, each subdivided so vertex colours can draw on it.
void Box(MeshBuilder& mesh, Vector3 min, Vector3 max, int cells, const MeshBuilder::ColorFn& top, Color side)
{
    const Vector3 size = max - min;
    const auto sideColour = [side](float, float) { return side; };
    mesh.NewGroup();
    mesh.Surface(
        cells, cells,
        [&](float u, float v) { return Vector3(min.x + u * size.x, max.y, min.z + v * size.z); },
        {0, 0, 1, 1}, top, true);
    mesh.NewGroup();
    mesh.Surface(
        1, 1, [&](float u, float v) { return Vector3(min.x + u * size.x, min.y, min.z + v * size.z); },
        {0, 0, 1, 1}, sideColour);
    mesh.NewGroup();
    mesh.Surface(
        1, 1, [&](float u, float v) { return Vector3(min.x + u * size.x, min.y + v * size.y, min.z); },
        {0, 0, 1, 1}, sideColour, true);
    mesh.NewGroup();
    mesh.Surface(
        1, 1, [&](float u, float v) { return Vector3(min.x + u * size.x, min.y + v * size.y, max.z); },
        {0, 0, 1, 1}, sideColour);
    mesh.NewGroup();
    mesh.Surface(
        1, 1, [&](float u, float v) { return Vector3(min.x, min.y + v * size.y, min.z + u * size.z); },
        {0, 0, 1, 1}, sideColour);
    mesh.NewGroup();
    mesh.Surface(
        1, 1, [&](float u, float v) { return Vector3(max.x, min.y + v * size.y, min.z + u * size.z); },
        {0, 0, 1, 1}, sideColour, true);
}

SetPiece BuildPodium()
{
    MeshBuilder mesh("podium");
    const Color body{0.9f, 0.86f, 0.95f, 1.0f};
    const Color band{0.74f, 0.68f, 0.86f, 1.0f};
    const float bottom = Workshop::WorkbenchTop;
    mesh.Lathe({{0.0f, bottom},
                {1.98f, bottom},
                {2.02f, bottom + 0.04f},
                {1.96f, bottom + 0.1f},
                {1.9f, -0.36f},
                {1.9f, -0.3f},
                {1.94f, -0.24f},
                {1.94f, -0.18f},
                {1.9f, -0.12f},
                {0.0f, -0.12f}},
               {body, body, body, body, body, band, band, body, body, body}, 72);
    return {"Podium", mesh.Finish(), Palette::Lit("Podium"), Vector3(0.0f)};
}

SetPiece BuildTurntable()
{
    MeshBuilder mesh("turntable");
    const Color rim{0.97f, 0.96f, 0.98f, 1.0f};
    const Color mat{0.6f, 0.58f, 0.58f, 1.0f};
    const Color groove{0.52f, 0.5f, 0.5f, 1.0f};
    std::vector<Vector2> profile{
        {0.0f, -0.13f}, {1.82f, -0.13f}, {1.86f, -0.09f}, {1.86f, -0.03f}, {1.82f, 0.0f}};
    std::vector<Color> colours{rim, rim, rim, rim, rim};
    // Concentric grooves in the rubber mat.
    for (int ring = 0; ring <= 12; ++ring)
    {
        const float r = 1.72f - 0.13f * static_cast<float>(ring);
        profile.emplace_back(std::max(r, 0.0f), 0.0f);
        colours.push_back(ring == 0 ? rim : (ring % 3 == 0 ? groove : mat));
    }
    profile.emplace_back(0.0f, 0.0f);
    colours.push_back(mat);
    mesh.Lathe(profile, colours, 72);
    return {"Turntable", mesh.Finish(), Palette::Lit("Turntable"), Vector3(0.0f)};
}

SetPiece BuildWorkbench()
{
    MeshBuilder mesh("workbench");
    const Color wood{0.74f, 0.55f, 0.38f, 1.0f};
    const Color dark{0.6f, 0.43f, 0.3f, 1.0f};
    // Planks along x with a little grain.
    const auto planks = [&](float u, float v)
    {
        const float plank = std::floor(v * 8.0f);
        const float grain =
            VazeZavOzur::Extensions::Math::PerlinNoise::Sample(u * 14.0f, v * 90.0f + plank * 7.0f);
        const float seam = std::abs(v * 8.0f - plank - 0.5f) > 0.47f ? 0.75f : 1.0f;
        return Palette::Mix(dark, wood, (0.55f + 0.45f * grain) * seam);
    };
    Box(mesh, {-5.0f, Workshop::WorkbenchTop - 0.22f, -4.6f}, {5.0f, Workshop::WorkbenchTop, 3.6f}, 48,
        planks, dark);
    return {"Workbench", mesh.Finish(), Palette::Lit("Workbench"), Vector3(0.0f)};
}

SetPiece BuildBackdrop()
{
    MeshBuilder mesh("backdrop");
    const Color low{0.86f, 0.8f, 0.76f, 1.0f};
    const Color high{0.95f, 0.9f, 0.86f, 1.0f};
    // Floor far below the bench, sweeping up into a wall behind it.
    const auto profile = [](float v)
    {
        const float floorY = -3.0f;
        if (v < 0.4f)
            return Vector2(Math::Lerp(-12.0f, 6.0f, v / 0.4f), floorY);
        if (v < 0.6f)
        {
            const float a = (v - 0.4f) / 0.2f * 0.5f * Math::Pi;
            return Vector2(6.0f + 4.0f * std::sin(a), floorY + 4.0f * (1.0f - std::cos(a)));
        }
        return Vector2(10.0f, Math::Lerp(floorY + 4.0f, 16.0f, (v - 0.6f) / 0.4f));
    };
    mesh.Surface(
        8, 40,
        [&](float u, float v)
        {
            const Vector2 p = profile(v);
            return Vector3(Math::Lerp(-20.0f, 20.0f, u), p.y, p.x);
        },
        {0, 0, 1, 1}, [&](float, float v) { return Palette::Mix(low, high, v); }, true);
    // Far behind everything: as a caster it would only darken the edge of the shadow map.
    return {"Backdrop", mesh.Finish(), Palette::Lit("Backdrop"), Vector3(0.0f), false};
}

enum Piece : std::size_t
{
    PodiumPiece,
    TurntablePiece,
    WorkbenchPiece,
    BackdropPiece,
    PieceCount,
};

Prefetched<SetPiece, PieceCount>& Pieces()
{
    static Prefetched<SetPiece, PieceCount> pieces(
        {&BuildPodium, &BuildTurntable, &BuildWorkbench, &BuildBackdrop});
    return pieces;
}
} // namespace

void Workshop::Prefetch()
{
    Pieces().Start();
}

SetPiece Workshop::Podium()
{
    return Pieces().Take(PodiumPiece);
}

SetPiece Workshop::Turntable()
{
    return Pieces().Take(TurntablePiece);
}

SetPiece Workshop::Workbench()
{
    return Pieces().Take(WorkbenchPiece);
}

SetPiece Workshop::Backdrop()
{
    return Pieces().Take(BackdropPiece);
}

Engine::Lighting Workshop::StudioLighting()
{
    Engine::Lighting l;
    l.keyDirection = {0.6f, -0.75f, 0.3f};
    l.keyColor = {1.0f, 0.95f, 0.88f, 1.0f};
    l.keyIntensity = 0.78f;
    l.keyWrap = 0.45f;
    l.fillDirection = {-0.75f, -0.3f, 0.3f};
    l.fillIntensity = 0.26f;
    l.skyColor = {0.5f, 0.54f, 0.62f, 1.0f};
    l.groundColor = {0.34f, 0.3f, 0.28f, 1.0f};
    l.rimStrength = 0.3f;
    l.shadowStrength = 0.7f;
    l.shadowCenter = {0.0f, 0.2f, 0.0f};
    l.shadowRadius = 4.0f;
    l.shadowSoftness = 0.06f;
    return l;
}

void Workshop::SetUpCamera(Engine::Camera& camera)
{
    camera.fieldOfView = 46.0f;
    camera.fieldOfViewFit = Engine::FieldOfViewFit::KeepHorizontal;
    camera.referenceAspect = 9.0f / 16.0f;
    camera.nearClipPlane = 0.1f;
    camera.farClipPlane = 80.0f;
    camera.clearMode = Engine::CameraClear::Gradient;
    camera.gradientTop = {0.93f, 0.89f, 0.86f, 1.0f};
    camera.gradientBottom = {0.82f, 0.76f, 0.72f, 1.0f};
}

Engine::SceneObject& Workshop::Place(const SetPiece& piece, Engine::Transform* parent)
{
    auto* object = Engine::SceneObject::Create(piece.name, parent);
    object->GetTransform().SetLocalPosition(piece.position);
    object->AddComponent<Engine::MeshFilter>(piece.mesh);
    auto& renderer = object->AddComponent<Engine::MeshRenderer>(piece.material);
    renderer.castShadows = piece.castsShadows;
    return *object;
}

Engine::SceneObject& Workshop::AddLighting(Engine::Transform* parent)
{
    auto* object = Engine::SceneObject::Create("Lighting", parent);
    object->AddComponent<Engine::SceneLighting>(StudioLighting());
    return *object;
}

} // namespace Content::Models
