#include "Content/Models/StandInModels.h"

#include "Engine/Core/Math.h"
#include "Engine/Render/Primitives.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

namespace Content::Models
{
namespace
{
using Engine::Vector3;
namespace Math = Engine::Math;

float Smooth(float t)
{
    t = Math::Clamp01(t);
    return t * t * (3.0f - 2.0f * t);
}

// Vertices that share a position (a primitive's UV seam and poles) share one normal, or the
// seam would shade as a crease.
void SmoothSharedNormals(Engine::Mesh& mesh)
{
    mesh.RecalculateNormals();
    std::map<std::tuple<int, int, int>, Vector3> sums;
    auto key = [](Vector3 p)
    { return std::make_tuple(int(std::lround(p.x * 1e4f)), int(std::lround(p.y * 1e4f)), int(std::lround(p.z * 1e4f))); };
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i)
        sums[key(mesh.vertices[i])] += mesh.normals[i];
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i)
        mesh.normals[i] = glm::normalize(sums[key(mesh.vertices[i])]);
    mesh.MarkModified();
    mesh.RecalculateBounds();
}

// A sphere pulled into a shoe upper standing on the sole: high at the heel, low at the toe, the
// toe box rounder than the heel. Its latitudes are remapped so that only the lowest rings of the
// UV layout make the flat underside and the rest makes the sides and the top, which is what the
// player can see and paint.
std::shared_ptr<Engine::Mesh> Upper(float length, float halfWidth, float heelHeight, float toeHeight, float baseY,
                                    float inflate)
{
    constexpr float Underside = 0.12f; // share of the rings under the shoe
    auto mesh = Engine::Primitives::Sphere(0.5f, 64, 48);
    for (Vector3& v : mesh->vertices)
    {
        const float up = Math::Clamp01(v.y + 0.5f) * 2.0f - 1.0f;
        const float t = (std::asin(up) + 0.5f * Math::Pi) / Math::Pi; // 0 at the bottom pole
        const float flat = std::hypot(v.x, v.z);
        const Vector3 dir = flat > 1e-6f ? Vector3(v.x / flat, 0.0f, v.z / flat) : Vector3(0.0f);
        float radial = 0.0f;
        float rise = 0.0f;
        // Equal-area bands: every texel covers about the same surface, so a brush paints the
        // same share of the texture wherever it touches and the meters read what the eye sees.
        if (t < Underside)
            radial = std::sqrt(t / Underside);
        else
        {
            rise = (t - Underside) / (1.0f - Underside);
            radial = std::sqrt(std::max(0.0f, 1.0f - rise * rise));
        }
        const float s = dir.x * radial; // -1 heel .. 1 toe
        const float height = Math::Lerp(heelHeight, toeHeight, Smooth(0.5f * (s + 0.6f)));
        const float width = (halfWidth + inflate) * (0.86f + 0.14f * Smooth(0.5f * (s + 1.0f)));
        v = {s * (0.5f * length + inflate), baseY + rise * (height + inflate) - (t < Underside ? 0.02f : 0.0f),
             dir.z * radial * width};
    }
    SmoothSharedNormals(*mesh);
    return mesh;
}

std::shared_ptr<Engine::Mesh> Slab(float length, float width, float height, float y)
{
    auto mesh = Engine::Primitives::Sphere(0.5f, 48, 24);
    for (Vector3& v : mesh->vertices)
    {
        // A superellipsoid slab: boxy sides, rounded corners.
        auto box = [](float c) { return std::copysign(std::pow(std::abs(2.0f * c), 0.35f), c) * 0.5f; };
        v = {box(v.x) * length, y + box(v.y) * height, box(v.z) * width};
    }
    SmoothSharedNormals(*mesh);
    return mesh;
}

ShoeMeshes Shoe(float length, float halfWidth, float soleHeight, float heelHeight, float toeHeight)
{
    ShoeMeshes meshes;
    meshes.sole = Slab(length * 1.04f, halfWidth * 2.15f, soleHeight * 0.55f, soleHeight * 0.28f);
    meshes.midsole = Slab(length * 1.02f, halfWidth * 2.1f, soleHeight * 0.5f, soleHeight * 0.72f);
    meshes.shape = {length, halfWidth, heelHeight, toeHeight, soleHeight * 0.82f};
    meshes.upper = Upper(length, halfWidth, heelHeight, toeHeight, meshes.shape.baseY, 0.0f);
    meshes.shell = Upper(length, halfWidth, heelHeight, toeHeight, meshes.shape.baseY, 0.025f);
    meshes.lace = Engine::Primitives::Cube(1.0f);
    meshes.collar = Engine::Primitives::Torus(0.32f, 0.07f, 32, 12);
    return meshes;
}
} // namespace

float UpperShape::TopAt(float x) const
{
    const float s = Math::Clamp01(0.5f + x / length) * 2.0f - 1.0f;
    const float height = Math::Lerp(heelHeight, toeHeight, Smooth(0.5f * (s + 0.6f)));
    return baseY + height * std::sqrt(std::max(0.0f, 1.0f - s * s));
}

ShoeMeshes BalenciagaMeshes()
{
    return Shoe(3.0f, 0.58f, 0.42f, 1.05f, 0.5f);
}

ShoeMeshes NikeAirMeshes()
{
    return Shoe(3.1f, 0.55f, 0.26f, 0.82f, 0.38f);
}

ShoeMeshes AirJordanMeshes()
{
    return Shoe(2.9f, 0.6f, 0.3f, 1.35f, 0.5f);
}

std::shared_ptr<Engine::Mesh> TearFlapMesh()
{
    return Engine::Primitives::Cube(1.0f);
}

std::shared_ptr<Engine::Mesh> NeedleMesh()
{
    return Engine::Primitives::Cylinder(0.018f, 0.5f, 12);
}

std::shared_ptr<Engine::Mesh> StitchMesh()
{
    return Engine::Primitives::Cube(1.0f);
}

std::shared_ptr<Engine::Mesh> HintRingMesh()
{
    return Engine::Primitives::Torus(0.16f, 0.035f, 40, 10);
}

std::shared_ptr<Engine::Mesh> GlueGunMesh()
{
    return Engine::Primitives::Cylinder(0.07f, 0.45f, 20);
}

std::shared_ptr<Engine::Mesh> SprayCanMesh()
{
    return Engine::Primitives::Cylinder(0.11f, 0.42f, 24);
}

std::shared_ptr<Engine::Mesh> SpongeMesh()
{
    return Slab(0.42f, 0.26f, 0.2f, 0.0f);
}

std::shared_ptr<Engine::Mesh> NozzleMesh()
{
    return Engine::Primitives::Cylinder(0.06f, 0.4f, 20);
}

std::shared_ptr<Engine::Mesh> PodiumMesh()
{
    return Engine::Primitives::Cylinder(2.0f, 0.24f, 64);
}

std::shared_ptr<Engine::Mesh> BenchMesh()
{
    return Engine::Primitives::Cube(1.0f);
}

} // namespace Content::Models
