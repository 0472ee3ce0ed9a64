/*
 * Generates a shoe-shaped mesh from formulas, wraps it in a slightly larger dirt shell and moves
 * two sphere brushes over both. Build assembles the scene and gives the director references to the
 * parts; from then on Update turns the shoe, places the brushes by the elapsed time and copies the
 * counters' ratios into the meters. BodyPoint serves twice: Loft samples it for vertices and Place
 * for brush positions, so the brushes follow the surface when the shape is tuned. Start and Stop
 * tie the director to the demo registry, and Stop logs the coverage before letting go of it.
 */
#include "Main/Demos/PaintDemo.h"

#include "Content/Ui/UiKit.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/Paint/ChannelCounter.h"
#include "Engine/Paint/PaintableTexture.h"
#include "Engine/Paint/SphereBrush.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/MeshFilter.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/Primitives.h"
#include "Main/Demos/DemoRegistry.h"

#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>

namespace Demos
{
namespace
{
using Engine::Color;
using Engine::Color32;
using Engine::Vector2;
using Engine::Vector3;
namespace Math = Engine::Math;

constexpr int TextureSize = 512;
// The dirt shell sits on its own layer so that water washes only the dirt and the spray
// paints only the body under it.
constexpr int BodyLayer = 0;
constexpr int DirtLayer = 9;
constexpr int Sections = 72;
constexpr int Segments = 64;
const Color Coral{0.95f, 0.36f, 0.38f, 1.0f};
const Color WaterBlue{0.55f, 0.8f, 1.0f, 1.0f};
const Color Mud{0.58f, 0.46f, 0.32f, 1.0f};

// Smoothstep with zero slope at both ends: 0 gives 0, 0.25 gives about 0.16, 1 gives 1. Outside
// [0, 1] it turns back (1.5 gives 0), so callers clamp first or pass a fraction.
float Smooth(float t)
{
    return t * t * (3.0f - 2.0f * t);
}

// Superellipse coordinate: rounder than a box, flatter than a circle.
float Squircle(float c, float exponent)
{
    // The power works on |c| because pow of a negative number with a fractional exponent is NaN;
    // copysign restores the sign. Exponent 2 leaves c unchanged, while larger ones push it
    // outwards: 0.5 becomes about 0.59 at 2.6 and 0.79 at 6.
    return std::copysign(std::pow(std::abs(c), 2.0f / exponent), c);
}

// The body as a loft along x: s runs from the heel (0) to the toe (1), theta around the
// section starting at the bottom. A high, narrow heel falls to a low, wide toe box; the ends
// close in rounded caps.
Vector3 BodyPoint(float s, float theta, float inflate)
{
    const float length = 3.0f;
    // Cap profile: 1 at mid length, 0 at s = 0 and s = 1. The max stops a rounding error from
    // making the base negative, which would turn the fractional power into NaN.
    const float end = std::pow(std::max(0.0f, 1.0f - std::pow(std::abs(2.0f * s - 1.0f), 2.2f)), 1.0f / 2.2f);
    // Height is 1.22 up to s = 0.18, eases down and stays 0.5 from s = 0.73 on, while the width
    // grows from 0.4 to 0.56 before the caps narrow it.
    const float height = 0.5f + 0.72f * (1.0f - Smooth(Math::Clamp01((s - 0.18f) / 0.55f)));
    const float halfWidth =
        (0.4f + 0.16f * Smooth(Math::Clamp01((s - 0.1f) / 0.6f))) * std::sqrt(end) + inflate;
    // inflate is added after the cap factor, so a shell stays outside even where the section
    // closes to nothing. It widens y and z but leaves the length alone.
    const float halfHeight = 0.5f * height * std::pow(end, 0.35f) + inflate;
    const float centreY = 0.22f + 0.5f * height;
    return {(s - 0.5f) * length, centreY + halfHeight * Squircle(std::sin(theta), 2.6f),
            halfWidth * Squircle(std::cos(theta), 2.6f)};
}

// A sole under the body: flat, wide, boxier.
Vector3 SolePoint(float s, float theta)
{
    const float end = std::pow(std::max(0.0f, 1.0f - std::pow(std::abs(2.0f * s - 1.0f), 3.5f)), 1.0f / 3.5f);
    const float halfWidth = (0.44f + 0.16f * Smooth(Math::Clamp01((s - 0.1f) / 0.6f))) * end + 0.05f;
    // At mid length the sole spans y = 0 to 0.24 and so overlaps the body's underside at 0.22,
    // leaving no gap. Its length of 3.12 reaches 0.06 past the body at each end.
    return {(s - 0.5f) * 3.12f, 0.12f + 0.12f * Squircle(std::sin(theta), 6.0f) * std::sqrt(end),
            halfWidth * Squircle(std::cos(theta), 6.0f)};
}

// A closed loft with one UV island: u along the length, v around (the seam runs underneath).
std::shared_ptr<Engine::Mesh> Loft(const std::string& name, const std::function<Vector3(float, float)>& point)
{
    auto mesh = std::make_shared<Engine::Mesh>();
    mesh->name = name;
    std::vector<Vector2> uv;
    for (int i = 0; i <= Sections; ++i)
        for (int j = 0; j <= Segments; ++j)
        {
            const float s = static_cast<float>(i) / Sections;
            const float v = static_cast<float>(j) / Segments;
            // v = 0 is the underside, 0.25 the +z side and 0.5 the top. The last column repeats
            // the first one's position with v = 1, so the texture does not run backwards across
            // the final quad.
            mesh->vertices.push_back(point(s, -0.5f * Math::Pi + 2.0f * Math::Pi * v));
            uv.emplace_back(s, v);
        }
    std::vector<std::uint32_t> indices;
    const auto at = [](int i, int j) { return static_cast<std::uint32_t>(i * (Segments + 1) + j); };
    for (int i = 0; i < Sections; ++i)
        for (int j = 0; j < Segments; ++j)
            indices.insert(indices.end(), {at(i, j), at(i + 1, j), at(i, j + 1), at(i + 1, j),
                                           at(i + 1, j + 1), at(i, j + 1)});
    mesh->SetUv(0, uv);
    mesh->SetTriangles(std::move(indices));
    mesh->RecalculateNormals();
    // Vertices that share a position (the seam underneath, the tips of the caps) share one
    // smooth normal too, or the caps would shade as a star of facets.
    auto& normals = mesh->normals;
    for (int i = 0; i <= Sections; ++i)
    {
        const bool tip = i == 0 || i == Sections;
        // Columns 0 and 64 lie on the same seam point, so their normals are summed; at a tip the
        // whole ring joins in. This has to follow RecalculateNormals, which would overwrite the
        // result.
        Vector3 sum = normals[at(i, 0)] + normals[at(i, Segments)];
        if (tip)
            for (int j = 1; j < Segments; ++j)
                sum += normals[at(i, j)];
        const Vector3 n = glm::normalize(sum);
        for (int j = 0; j <= Segments; ++j)
            if (tip || j == 0 || j == Segments)
                normals[at(i, j)] = n;
    }
    mesh->MarkModified();
    mesh->RecalculateBounds();
    return mesh;
}

// Smooth value noise in [0, 1] over a lattice of unit cells.
float Noise(float x, float y)
{
    auto hash = [](int i, int j)
    {
        // Unsigned arithmetic wraps by definition, so negative cells hash as well as positive ones
        // and a cell gives the same value in every run. The low 16 bits divided by 65535 land in
        // [0, 1].
        std::uint32_t h =
            static_cast<std::uint32_t>(i) * 374761393u + static_cast<std::uint32_t>(j) * 668265263u;
        h = (h ^ (h >> 13)) * 1274126177u;
        return static_cast<float>((h ^ (h >> 16)) & 0xffffu) / 65535.0f;
    };
    const int xi = static_cast<int>(std::floor(x));
    const int yi = static_cast<int>(std::floor(y));
    const float tx = Smooth(x - static_cast<float>(xi));
    const float ty = Smooth(y - static_cast<float>(yi));
    return Math::Lerp(Math::Lerp(hash(xi, yi), hash(xi + 1, yi), tx),
                      Math::Lerp(hash(xi, yi + 1), hash(xi + 1, yi + 1), tx), ty);
}

// Canvas-like slate for the body: red stays well below half, so nothing counts as painted.
void FillCanvas(Engine::Texture2D& texture)
{
    for (int y = 0; y < texture.Height(); ++y)
        for (int x = 0; x < texture.Width(); ++x)
        {
            // Blocks of 3 by 3 pixels alternate like a checkerboard. With the noise, shade stays
            // between 0.9 and 1, so red peaks at 0.34.
            const float weave = 0.02f * static_cast<float>(((x / 3) + (y / 3)) % 2);
            const float shade = 0.92f + 0.08f * Noise(x / 24.0f, y / 24.0f) - weave;
            texture.SetPixel(x, y, Color32::From({0.34f * shade, 0.4f * shade, 0.5f * shade, 1.0f}));
        }
}

// Blotchy mud: alpha varies but stays solid everywhere, so the dirt reads 1 before washing.
void FillDirt(Engine::Texture2D& texture)
{
    for (int y = 0; y < texture.Height(); ++y)
        for (int x = 0; x < texture.Width(); ++x)
        {
            // Coarse blotches plus finer grain, with weights that sum to 1. The offset of 50 moves
            // the fine layer to other lattice cells than the coarse one, so the two do not echo
            // each other. Alpha then runs from 0.62 to 0.95.
            const float n = 0.6f * Noise(x / 40.0f, y / 40.0f) + 0.4f * Noise(x / 9.0f + 50.0f, y / 9.0f);
            const float shade = 0.8f + 0.3f * n;
            texture.SetPixel(x, y,
                             Color32::From({Mud.r * shade, Mud.g * shade, Mud.b * shade, 0.62f + 0.33f * n}));
        }
}

Engine::SceneObject& MeshObject(const std::string& name, Engine::Transform* parent,
                                std::shared_ptr<Engine::Mesh> mesh,
                                std::shared_ptr<Engine::Material> material)
{
    auto* object = Engine::SceneObject::Create(name, parent);
    object->AddComponent<Engine::MeshFilter>(std::move(mesh));
    object->AddComponent<Engine::MeshRenderer>(std::move(material));
    return *object;
}

std::shared_ptr<Engine::Material> MakeMaterial(const std::string& name, Color color, bool transparent = false,
                                               Engine::ShadingModel shading = Engine::ShadingModel::Lit)
{
    auto material = std::make_shared<Engine::Material>();
    material->name = name;
    material->color = color;
    material->transparent = transparent;
    material->shading = shading;
    return material;
}

// The marker is a translucent, unlit sphere scaled from the radius, so a new radius resizes both
// brush and marker. It has no parent and therefore does not inherit the shoe's turn.
Engine::Paint::SphereBrush& MakeBrush(const std::string& name, float radius, Color color,
                                      Engine::Paint::BlendMode mode, Color marker)
{
    auto& object = MeshObject(name, nullptr, Engine::Primitives::Sphere(0.5f, 24, 12),
                              MakeMaterial(name, marker, true, Engine::ShadingModel::Unlit));
    object.GetTransform().SetLocalScale(Vector3(radius * 0.9f));
    auto& brush = object.AddComponent<Engine::Paint::SphereBrush>(radius, color, mode);
    brush.sweep = true;
    return brush;
}

// Timeline of the demo, in seconds.
constexpr float WashUntil = 2.4f;
constexpr float SprayFrom = 1.2f;
constexpr float StartAngle = -30.0f;
constexpr float TurnSpeed = 45.0f; // degrees per second
} // namespace

PaintDemo& PaintDemo::Build()
{
    auto* cameraObject = Engine::SceneObject::Create("Main Camera");
    cameraObject->SetTag(Engine::Camera::MainCameraTag);
    auto& camera = cameraObject->AddComponent<Engine::Camera>();
    camera.fieldOfView = 40.0f;
    cameraObject->GetTransform().SetPosition({0.0f, 3.6f, -7.4f});
    cameraObject->GetTransform().LookAt({0.0f, 0.35f, 0.0f});

    MeshObject("Podium", nullptr, Engine::Primitives::Cylinder(2.0f, 0.3f, 64),
               MakeMaterial("Podium", {0.93f, 0.89f, 0.96f, 1.0f}))
        .GetTransform()
        .SetPosition({0.0f, -0.15f, 0.0f});

    auto* shoe = Engine::SceneObject::Create("Shoe");
    shoe->GetTransform().SetLocalEulerAngles({0.0f, StartAngle, 0.0f});
    MeshObject("Sole", &shoe->GetTransform(), Loft("sole", SolePoint),
               MakeMaterial("Sole", {0.97f, 0.95f, 0.9f, 1.0f}));

    auto& body = MeshObject("Body", &shoe->GetTransform(),
                            Loft("body", [](float s, float theta) { return BodyPoint(s, theta, 0.0f); }),
                            MakeMaterial("Body", Color::White()));
    auto& paint = body.AddComponent<Engine::Paint::PaintableTexture>(TextureSize, TextureSize);
    FillCanvas(*paint.Texture());
    auto& paintCounter = body.AddComponent<Engine::Paint::ChannelCounter>();

    // The dirt reuses the body's shape 0.025 further out, so the two surfaces do not coincide and
    // fight for depth. Its material is transparent because washing lowers the texture's alpha to
    // reveal the body.
    auto& dirt = MeshObject("Dirt", &shoe->GetTransform(),
                            Loft("dirt", [](float s, float theta) { return BodyPoint(s, theta, 0.025f); }),
                            MakeMaterial("Dirt", Color::White(), true));
    dirt.SetLayer(DirtLayer);
    auto& dirtTexture = dirt.AddComponent<Engine::Paint::PaintableTexture>(TextureSize, TextureSize);
    FillDirt(*dirtTexture.Texture());
    auto& dirtCounter = dirt.AddComponent<Engine::Paint::ChannelCounter>();

    auto& water = MakeBrush("Water", 0.45f, WaterBlue, Engine::Paint::BlendMode::EraseAlpha,
                            {WaterBlue.r, WaterBlue.g, WaterBlue.b, 0.5f});
    water.hardness = 0.3f;
    water.strength = 0.35f;
    // The masks split the work even though both spheres reach into both meshes. The body is left
    // on its default layer, which the spray's mask expects to be BodyLayer.
    water.layerMask = Engine::LayerMask::Of(DirtLayer);
    auto& spray =
        MakeBrush("Spray", 0.26f, Coral, Engine::Paint::BlendMode::PaintColor, {1.0f, 0.62f, 0.6f, 0.55f});
    spray.hardness = 0.55f;
    spray.strength = 0.7f;
    spray.layerMask = Engine::LayerMask::Of(BodyLayer);
    spray.GetSceneObject().SetActive(false);

    auto& director = Engine::SceneObject::Create("Paint demo")->AddComponent<PaintDemo>();
    director.shoe_ = &shoe->GetTransform();
    director.body_ = &body.GetTransform();
    director.water_ = &water;
    director.spray_ = &spray;
    director.paintCounter_ = &paintCounter;
    director.dirtCounter_ = &dirtCounter;
    director.BuildMeters();
    director.Update(); // brushes on their first points before the first frame paints
    return director;
}

float PaintDemo::RedCoverage() const
{
    return paintCounter_ ? paintCounter_->RedRatio() : 0.0f;
}

float PaintDemo::AlphaCoverage() const
{
    return dirtCounter_ ? dirtCounter_->AlphaRatio() : 0.0f;
}

void PaintDemo::Place(Engine::Paint::SphereBrush& brush, float s, float theta) const
{
    // The surface point is local to the body and goes to world space through its current
    // transform, so the shoe has to be turned first; otherwise the brush would trail by one
    // frame's rotation.
    brush.GetTransform().SetPosition(body_->TransformPoint(BodyPoint(s, theta, 0.0f)));
}

void PaintDemo::Update()
{
    if (paintBar_ && paintLabel_)
        ShowMeter(*paintBar_, *paintLabel_, "Painted", RedCoverage());
    if (dirtBar_ && dirtLabel_)
        ShowMeter(*dirtBar_, *dirtLabel_, "Dirt left", AlphaCoverage());
    if (!shoe_ || !body_ || !water_ || !spray_)
        return;
    const float t = Engine::Time::TimeSinceStart();
    shoe_->SetLocalEulerAngles({0.0f, StartAngle + TurnSpeed * t, 0.0f});

    // Both brushes scan the body like a hand would: quick passes heel to toe while drifting
    // from one side over the top to the other.
    water_->GetSceneObject().SetActive(t < WashUntil);
    // s swings between 0.03 and 0.97 every 1.25 s. theta starts near 0.27 on the +z side, passes
    // the top and reaches about 2.87 after 1 / (2 * 0.21) = 2.38 s, just before WashUntil, so the
    // wash is a single sweep across.
    if (t < WashUntil)
        Place(*water_, 0.5f + 0.47f * std::sin(2.0f * Math::Pi * 0.8f * t),
              0.5f * Math::Pi - 1.3f * std::cos(2.0f * Math::Pi * 0.21f * t));
    spray_->GetSceneObject().SetActive(t >= SprayFrom);
    if (t >= SprayFrom)
    {
        // Counting from SprayFrom starts the spray at mid length on the side where the water
        // began, not in mid-swing. One sweep across takes about 2.9 s, after which it drifts back
        // and forth.
        const float u = t - SprayFrom;
        Place(*spray_, 0.5f + 0.46f * std::sin(2.0f * Math::Pi * 1.1f * u),
              0.5f * Math::Pi - 1.35f * std::cos(2.0f * Math::Pi * 0.17f * u));
    }
}

// Two labelled meters at the bottom: the painted share of the body and the dirt that is left.
void PaintDemo::BuildMeters()
{
    using Content::Ui::UiKit;
    Engine::Transform& root = UiKit::Canvas("Meters", 0).GetTransform();
    const Color ink{0.27f, 0.2f, 0.16f, 1.0f};
    const Color track{ink.r, ink.g, ink.b, 0.18f};
    // y is the bar's offset from the bottom edge; the label sits 56 above it, clear of the 52-high
    // bar. The reference parameters let one lambda fill either pair of members.
    auto meter =
        [&](float y, Color fill, Engine::Ref<Engine::UI::Image>& bar, Engine::Ref<Engine::UI::Text>& label)
    {
        label = &UiKit::Label(UiKit::Anchored("Label", root, {0.5f, 0.0f}, {0, y + 56}, {864, 56}), "", 40,
                              ink, Engine::UI::TextAnchor::MiddleLeft);
        bar = &UiKit::ProgressBar(UiKit::Anchored("Meter", root, {0.5f, 0.0f}, {0, y}, {864, 52}), 8.0f,
                                  track, fill);
    };
    meter(250, Coral, paintBar_, paintLabel_);
    meter(100, {Mud.r * 1.2f, Mud.g * 1.2f, Mud.b * 1.2f, 1.0f}, dirtBar_, dirtLabel_);
}

void PaintDemo::ShowMeter(Engine::UI::Image& bar, Engine::UI::Text& label, const char* name, float ratio)
{
    bar.SetFillAmount(ratio);
    label.SetText(std::string(name) + " " + std::to_string(static_cast<int>(std::lround(100.0f * ratio))) +
                  "%");
}

namespace
{
Engine::Ref<PaintDemo> running;

void Start(Engine::Host::AppContext&)
{
    running = &PaintDemo::Build();
}

void Stop()
{
    if (!running)
        return;
    // With both ratios in [0, 1] the line takes 32 characters; snprintf would cut a longer one
    // rather than run past the buffer.
    char line[64];
    std::snprintf(line, sizeof line, "coverage red=%.4f alpha=%.4f", running->RedCoverage(),
                  running->AlphaCoverage());
    Engine::Log::Info(line);
    running = nullptr;
}

const DemoRegistrar registrar{
    {"paint", "a shoe-like body washed and spray-painted by sphere brushes; coverage bars", Start, Stop}};
} // namespace

} // namespace Demos
