/*
 * Builds the hand tools and the hint marker from turned profiles, tubes and surfaces, and serves
 * them by slot. Each Build function fills a MeshBuilder, finishes it and passes the mesh to Make
 * with the tip and aim in the tool's own space. Tools() owns the one table of these functions;
 * Prefetch starts it and the public getters take their slot from it. Geometry, tip and aim are
 * separate numbers, so moving a nozzle means changing its tip by hand as well.
 */
#include "Content/Models/ToolModels.h"

#include "Content/Models/MeshBuilder.h"
#include "Content/Models/Palette.h"
#include "Content/Models/Prefetched.h"
#include "VazeZavOzur/Extensions/Math/BezierCurve.h"

#include <cmath>

namespace Content::Models
{
namespace
{
using Engine::Color;
using Engine::Vector2;
using Engine::Vector3;
namespace Math = Engine::Math;

const Color Steel{0.78f, 0.8f, 0.84f, 1.0f};
const Color DarkSteel{0.4f, 0.42f, 0.46f, 1.0f};
const Color Brass{0.88f, 0.7f, 0.36f, 1.0f};
const Color Charcoal{0.22f, 0.23f, 0.27f, 1.0f};

// Samples a cubic Bezier into steps + 1 points, both ends included: 24 steps give 25 points.
// `steps` must be at least 1, since 0 would divide zero by zero.
std::vector<Vector3> Curve(Vector3 a, Vector3 b, Vector3 c, Vector3 d, int steps)
{
    std::vector<Vector3> path;
    for (int i = 0; i <= steps; ++i)
        path.push_back(VazeZavOzur::Extensions::Math::BezierCurve::Cube(
            a, b, c, d, static_cast<float>(i) / static_cast<float>(steps)));
    return path;
}

// One colour for each point of a Lathe profile; `n` has to follow the profile when points are
// added or removed.
std::vector<Color> Repeat(Color c, std::size_t n)
{
    return std::vector<Color>(n, c);
}

// Turns a finished mesh (positions and normals) so that its +y axis points along +z.
void TurnYToZ(Engine::Mesh& mesh)
{
    // A quarter turn about x takes (0, 1, 0) to (0, 0, 1) and (0, 0, 1) to (0, -1, 0). Being a
    // pure rotation, it serves the normals unchanged and keeps their length.
    const Engine::Quaternion turn = glm::angleAxis(0.5f * Math::Pi, Vector3(1.0f, 0.0f, 0.0f));
    for (auto& p : mesh.vertices)
        p = turn * p;
    for (auto& n : mesh.normals)
        n = turn * n;
    // The box still describes the mesh before the turn, so it is worked out again from the moved
    // vertices.
    mesh.RecalculateBounds();
    mesh.MarkModified();
}

// Wraps a mesh that has a single sub-mesh. A builder that opens another one must append its
// material afterwards, in sub-mesh order, as the spray can does.
ToolModel Make(std::shared_ptr<Engine::Mesh> mesh, Vector3 tip, Vector3 aim)
{
    ToolModel tool;
    tool.mesh = std::move(mesh);
    // The name is read through tool.mesh because the parameter has just been moved from.
    tool.materials.push_back(Palette::Lit(tool.mesh->name));
    tool.tip = tip;
    tool.aim = aim;
    return tool;
}

ToolModel BuildNeedle()
{
    // Profile points are {radius, height}. Starting and ending at radius 0 closes the shape at
    // both ends, and the first point at height 0 is what makes the zero tip below correct.
    MeshBuilder mesh("needle");
    // A long upholstery needle, point at the origin, eye near the top.
    mesh.Lathe({{0.0f, 0.0f},
                {0.012f, 0.06f},
                {0.022f, 0.2f},
                {0.022f, 0.78f},
                {0.03f, 0.82f},
                {0.03f, 0.92f},
                {0.02f, 0.95f},
                {0.0f, 0.96f}},
               {Steel, Steel, Steel, Steel, DarkSteel, DarkSteel, Steel, Steel}, 12);
    // The thread leaves the eye and hangs in a loose curve.
    mesh.Tube(
        Curve({0.0f, 0.88f, 0.0f}, {0.25f, 1.0f, 0.0f}, {0.45f, 0.6f, 0.05f}, {0.35f, 0.15f, 0.12f}, 24),
        0.012f, 6, Palette::Thread);
    // The thread's first point, at height 0.88, lies on the axis inside the dark eye band (0.82 to
    // 0.92), so its open start is hidden in the steel.
    return Make(mesh.Finish(), Vector3(0.0f), Vector3(0.0f, -1.0f, 0.0f));
}

ToolModel BuildGlueGun()
{
    MeshBuilder mesh("glue gun");
    const Color body{0.98f, 0.66f, 0.2f, 1.0f};
    // Nozzle at the origin, barrel above it, grip sideways from the top, a glue stick behind.
    mesh.Lathe({{0.0f, 0.0f}, {0.025f, 0.02f}, {0.04f, 0.14f}, {0.07f, 0.24f}, {0.0f, 0.24f}},
               Repeat(Brass, 5), 14);
    // The parts overlap instead of meeting edge to edge: the barrel starts at 0.22 while the
    // nozzle runs up to 0.24, and the glue stick starts at 0.94, inside the barrel's end at 0.96.
    // This leaves no gap between them.
    mesh.Lathe({{0.0f, 0.22f}, {0.12f, 0.24f}, {0.15f, 0.32f}, {0.15f, 0.86f}, {0.12f, 0.94f}, {0.0f, 0.96f}},
               {body, body, body, body, Charcoal, Charcoal}, 20);
    mesh.Lathe({{0.0f, 0.94f}, {0.055f, 0.94f}, {0.055f, 1.32f}, {0.0f, 1.34f}},
               Repeat(Color{0.96f, 0.93f, 0.8f, 1.0f}, 4), 10);
    // The grip starts on the axis and the trigger at x = 0.1, both within the barrel's radius of
    // 0.15, so their inner ends stay buried.
    mesh.Tube(Curve({0.0f, 0.8f, 0.0f}, {0.2f, 0.78f, 0.0f}, {0.38f, 0.72f, 0.0f}, {0.55f, 0.58f, 0.0f}, 10),
              0.085f, 12, Charcoal);
    mesh.Tube(Curve({0.1f, 0.55f, 0.0f}, {0.2f, 0.5f, 0.0f}, {0.25f, 0.58f, 0.0f}, {0.28f, 0.66f, 0.0f}, 6),
              0.03f, 8, body);
    return Make(mesh.Finish(), Vector3(0.0f), Vector3(0.0f, -1.0f, 0.0f));
}

ToolModel BuildSprayCan()
{
    MeshBuilder mesh("spray can");
    const Color label{0.96f, 0.96f, 0.97f, 1.0f};
    mesh.Lathe({{0.0f, 0.0f},
                {0.22f, 0.0f},
                {0.26f, 0.04f},
                {0.26f, 0.3f},
                {0.26f, 0.92f},
                {0.24f, 1.0f},
                {0.12f, 1.1f},
                {0.0f, 1.12f}},
               {Steel, Steel, Steel, label, Steel, Steel, Steel, Steel}, 28);
    // The nozzle button on top, spraying along +z.
    mesh.Lathe({{0.0f, 1.1f}, {0.05f, 1.1f}, {0.05f, 1.2f}, {0.0f, 1.2f}}, Repeat(Charcoal, 4), 10);
    // Starts on the axis inside the button (radius 0.05) and sticks out 0.04 in front of it. The
    // tip lies at z = 0.1, just past the end at 0.09 and at the same height, 1.16.
    mesh.Tube({{0.0f, 1.16f, 0.0f}, {0.0f, 1.16f, 0.09f}}, 0.018f, 8, Charcoal);
    // Colour parts (tinted with the paint): the cap ring and a band round the label.
    mesh.NewSubMesh();
    // The band stands 0.005 to 0.01 proud of the can's wall at 0.26; at an equal radius the two
    // surfaces would flicker through each other. White vertices leave the colour to the material.
    mesh.Lathe({{0.265f, 0.42f}, {0.27f, 0.45f}, {0.27f, 0.76f}, {0.265f, 0.79f}}, Repeat(Color::White(), 4),
               28);
    mesh.Lathe({{0.0f, 0.99f}, {0.245f, 0.99f}, {0.25f, 1.03f}, {0.16f, 1.09f}, {0.0f, 1.095f}},
               Repeat(Color::White(), 5), 28);
    ToolModel tool = Make(mesh.Finish(), Vector3(0.0f, 1.16f, 0.1f), Vector3(0.0f, 0.0f, 1.0f));
    // Second in the list to match the second sub-mesh, which is why colourMaterial is 1. The
    // colour repeats ShoeLooks::DefaultPaint, so a change to one needs the same change in the
    // other for an untinted can to match.
    tool.materials.push_back(Palette::Lit("spray colour", Color{0.95f, 0.38f, 0.42f, 1.0f}));
    tool.colourMaterial = 1;
    return tool;
}

ToolModel BuildFoamTool()
{
    MeshBuilder mesh("foam tool");
    const Color sponge{1.0f, 0.84f, 0.32f, 1.0f};
    const Color bottle{0.36f, 0.78f, 0.8f, 1.0f};
    // A soft puck of sponge at the bottom, a squeeze bottle above with a white cap.
    mesh.Lathe({{0.0f, 0.0f},
                {0.26f, 0.0f},
                {0.3f, 0.04f},
                {0.31f, 0.1f},
                {0.3f, 0.17f},
                {0.26f, 0.2f},
                {0.0f, 0.2f}},
               {sponge, sponge, sponge, Color{0.95f, 0.76f, 0.26f, 1.0f}, sponge, sponge, sponge}, 24);
    // The bottle stands on the sponge's top at 0.2. The sponge's flat face is at height 0, centred
    // on the origin, where the tip is.
    mesh.Lathe({{0.0f, 0.2f},
                {0.12f, 0.2f},
                {0.2f, 0.3f},
                {0.21f, 0.7f},
                {0.17f, 0.86f},
                {0.08f, 0.92f},
                {0.08f, 1.02f},
                {0.0f, 1.04f}},
               {bottle, bottle, bottle, bottle, bottle, Color::White(), Color::White(), Color::White()}, 24);
    return Make(mesh.Finish(), Vector3(0.0f), Vector3(0.0f, -1.0f, 0.0f));
}

ToolModel BuildWaterNozzle()
{
    MeshBuilder mesh("water nozzle");
    const Color grip{0.3f, 0.66f, 0.42f, 1.0f};
    const Color hose{0.26f, 0.5f, 0.9f, 1.0f};
    // Built along +y, then turned so the water leaves along +z.
    mesh.Lathe({{0.0f, -0.05f},
                {0.09f, -0.05f},
                {0.11f, 0.05f},
                {0.11f, 0.62f},
                {0.09f, 0.7f},
                {0.06f, 0.72f},
                {0.05f, 0.9f},
                {0.03f, 0.92f},
                {0.0f, 0.92f}},
               {grip, grip, grip, grip, grip, Brass, Brass, Brass, Brass}, 20);
    mesh.Tube(Curve({0.0f, 0.0f, 0.0f}, {0.0f, -0.3f, 0.0f}, {0.0f, -0.5f, -0.2f}, {0.0f, -0.8f, -0.6f}, 12),
              0.06f, 10, hose);
    auto finished = mesh.Finish();
    // Must come before Make, whose tip and aim are already given in turned axes: the outlet at (0,
    // 0.92, 0) becomes (0, 0, 0.92). The hose's end moves from (0, -0.8, -0.6) to (0, 0.6, -0.8).
    TurnYToZ(*finished);
    return Make(std::move(finished), Vector3(0.0f, 0.0f, 0.92f), Vector3(0.0f, 0.0f, 1.0f));
}

ToolModel BuildHintMarker()
{
    MeshBuilder mesh("hint marker");
    const Color glow{1.0f, 0.86f, 0.32f, 0.95f};
    std::vector<Vector3> circle;
    // Runs to 40 inclusive, so the 41st point falls on the first again and the tube closes into a
    // ring.
    for (int i = 0; i <= 40; ++i)
    {
        const float a = 2.0f * Math::Pi * static_cast<float>(i) / 40.0f;
        circle.emplace_back(0.2f * std::cos(a), 0.0f, 0.2f * std::sin(a));
    }
    mesh.Tube(circle, 0.03f, 8, glow);
    // A soft halo round the ring, fading out.
    mesh.NewGroup();
    mesh.Surface(
        40, 3,
        [](float u, float v)
        {
            const float a = 2.0f * Math::Pi * u;
            const float r = Math::Lerp(0.1f, 0.42f, v);
            return Vector3(r * std::cos(a), 0.0f, r * std::sin(a));
        },
        {0, 0, 1, 1},
        [glow](float, float v)
        {
            // Peaks at v = 0.325, where the radius is 0.1 + 0.32 * 0.325 = 0.204, almost on the
            // ring's 0.2. It drops to about 0.52 at the inner edge and exactly 0 at the outer one
            // (1.35 / 1.35), so the halo has no visible rim. Squaring softens the fall.
            const float fade = 1.0f - std::abs(v * 2.0f - 0.65f) / 1.35f;
            return Color{glow.r, glow.g, glow.b, 0.45f * fade * fade};
        });
    // A swipe arrow in the ring's plane, under the ring and pointing across it: seen face on with
    // the ring it shows the gesture, where an arrow along the axis would show only its point.
    const Color arrow{1.0f, 0.62f, 0.12f, 1.0f};
    // Clears the ring: the head reaches from -0.36 up to -0.26, while the ring's outer edge is at
    // -0.23.
    constexpr float Under = -0.36f;
    constexpr float HeadFrom = 0.12f;
    constexpr float HeadTo = 0.34f;
    constexpr float HeadRadius = 0.1f;
    mesh.NewGroup();
    mesh.Tube({{-0.3f, 0.0f, Under}, {HeadFrom, 0.0f, Under}}, 0.035f, 10, arrow);
    // The head: a cone along +x and the disc closing its base.
    const auto section = [](float x, float r, float a)
    { return Vector3(x, r * std::cos(a), Under + r * std::sin(a)); };
    const auto solid = [arrow](float, float) { return arrow; };
    // The radius shrinks from 0.1 at x = 0.12 to 0 at x = 0.34. The disc after it covers the open
    // base around the shaft, whose radius is only 0.035.
    mesh.Surface(
        16, 1,
        [section](float u, float v)
        { return section(Math::Lerp(HeadFrom, HeadTo, v), HeadRadius * (1.0f - v), 2.0f * Math::Pi * u); },
        {0, 0, 1, 1}, solid);
    mesh.Surface(
        16, 1, [section](float u, float v) { return section(HeadFrom, HeadRadius * v, 2.0f * Math::Pi * u); },
        {0, 0, 1, 1}, solid);
    ToolModel tool = Make(mesh.Finish(), Vector3(0.0f), Vector3(0.0f, -1.0f, 0.0f));
    // Unlit keeps the glow the same from each angle, transparency lets the halo's vertex alpha
    // show, and two-sided drawing is needed because the halo is a flat sheet that would vanish
    // from behind.
    tool.materials.front()->shading = Engine::ShadingModel::Unlit;
    tool.materials.front()->transparent = true;
    tool.materials.front()->twoSided = true;
    return tool;
}

// The order is that of the builders listed in Tools(): a slot is the index of its function, so
// both must change together. ToolSlots stays last because its value, 6, is the table's size. Being
// unscoped, the names convert to std::size_t without a cast.
enum ToolSlot : std::size_t
{
    NeedleSlot,
    GlueGunSlot,
    SprayCanSlot,
    FoamToolSlot,
    WaterNozzleSlot,
    HintMarkerSlot,
    ToolSlots,
};

Prefetched<ToolModel, ToolSlots>& Tools()
{
    // Created on the first call, whether that comes from Prefetch or a getter, and initialised
    // once even if threads race to it.
    static Prefetched<ToolModel, ToolSlots> tools(
        {&BuildNeedle, &BuildGlueGun, &BuildSprayCan, &BuildFoamTool, &BuildWaterNozzle, &BuildHintMarker});
    return tools;
}
} // namespace

void ToolModels::Prefetch()
{
    Tools().Start();
}

ToolModel ToolModels::Needle()
{
    return Tools().Take(NeedleSlot);
}

ToolModel ToolModels::GlueGun()
{
    return Tools().Take(GlueGunSlot);
}

ToolModel ToolModels::SprayCan()
{
    return Tools().Take(SprayCanSlot);
}

ToolModel ToolModels::FoamTool()
{
    return Tools().Take(FoamToolSlot);
}

ToolModel ToolModels::WaterNozzle()
{
    return Tools().Take(WaterNozzleSlot);
}

ToolModel ToolModels::HintMarker()
{
    return Tools().Take(HintMarkerSlot);
}

} // namespace Content::Models
