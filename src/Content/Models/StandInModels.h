#pragma once

#include "Engine/Render/Mesh.h"

#include <memory>

namespace Content::Models
{

// Primitive stand-ins for the sculpted models, one function per model or tool, so that the
// templates switch to the final geometry by changing these calls only. Shoes: length along x
// (heel at -x), width along z, origin at the middle of the sole's bottom.
struct UpperShape
{
    float length = 3.0f;
    float halfWidth = 0.6f;
    float heelHeight = 1.0f;
    float toeHeight = 0.5f;
    float baseY = 0.3f; // where the upper meets the sole

    // The height of the upper's top at a point along the length (on the centre line).
    float TopAt(float x) const;
};

struct ShoeMeshes
{
    UpperShape shape;
    std::shared_ptr<Engine::Mesh> sole;
    std::shared_ptr<Engine::Mesh> midsole;
    // The paintable upper: one UV island, u around, v from the bottom up.
    std::shared_ptr<Engine::Mesh> upper;
    // The upper blown up a little: the dirt and foam shell that washing clears.
    std::shared_ptr<Engine::Mesh> shell;
    std::shared_ptr<Engine::Mesh> lace;
    std::shared_ptr<Engine::Mesh> collar;
};

// The first model: a chunky sneaker with a thick two-layer sole and a high heel.
ShoeMeshes BalenciagaMeshes();
// The second model: low and sleek on a thin sole with an air window in the heel.
ShoeMeshes NikeAirMeshes();
// The third model: a high-top.
ShoeMeshes AirJordanMeshes();

// A tear flap (a thin plate) of the first model, hinged at the local origin.
std::shared_ptr<Engine::Mesh> TearFlapMesh();
std::shared_ptr<Engine::Mesh> NeedleMesh();
std::shared_ptr<Engine::Mesh> StitchMesh();
std::shared_ptr<Engine::Mesh> HintRingMesh();
std::shared_ptr<Engine::Mesh> GlueGunMesh();
std::shared_ptr<Engine::Mesh> SprayCanMesh();
std::shared_ptr<Engine::Mesh> SpongeMesh();
std::shared_ptr<Engine::Mesh> NozzleMesh();
std::shared_ptr<Engine::Mesh> PodiumMesh();
std::shared_ptr<Engine::Mesh> BenchMesh();

} // namespace Content::Models
