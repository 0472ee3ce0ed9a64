// Ray queries against a 20,000-triangle mesh: the tree, a plain loop over the triangles for
// comparison, the whole Physics::Raycast path through a transformed mesh collider, and the
// cost of building the tree.
#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Physics/MeshCollider.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Physics/TriangleBvh.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <memory>
#include <random>
#include <vector>

namespace
{
using namespace Engine;

// A lumpy sphere of 2 * 100 * 100 triangles, about the size of a shoe model.
std::shared_ptr<Mesh> LumpySphere()
{
    constexpr int Rings = 100;
    constexpr int Segments = 100;
    auto mesh = std::make_shared<Mesh>();
    // Both loops include their upper bound, giving 101 x 101 = 10,201 vertices. The last column
    // repeats the positions of the first to close the seam, and each pole is a whole row of
    // practically coincident points.
    for (int r = 0; r <= Rings; ++r)
    {
        const float theta = Math::Pi * static_cast<float>(r) / Rings;
        for (int s = 0; s <= Segments; ++s)
        {
            const float phi = 2.0f * Math::Pi * static_cast<float>(s) / Segments;
            // The product of sine and cosine stays within -1 and 1, so the radius lies between
            // 0.92 and 1.08.
            const float radius = 1.0f + 0.08f * std::sin(5.0f * theta) * std::cos(7.0f * phi);
            mesh->vertices.push_back(radius * Vector3(std::sin(theta) * std::cos(phi), std::cos(theta),
                                                      std::sin(theta) * std::sin(phi)));
        }
    }
    std::vector<std::uint32_t> indices;
    // A row holds Segments + 1 vertices, so at(2, 3) is 2 * 101 + 3 = 205.
    const auto at = [](int r, int s) { return static_cast<std::uint32_t>(r * (Segments + 1) + s); };
    // Each grid cell becomes two triangles sharing a diagonal, wound so that their normals point
    // outward. BM_EveryTriangleRaycast depends on this winding when it skips back faces. At the
    // poles one triangle of each cell collapses to practically no area.
    for (int r = 0; r < Rings; ++r)
        for (int s = 0; s < Segments; ++s)
            for (const std::uint32_t i :
                 {at(r, s), at(r, s + 1), at(r + 1, s + 1), at(r, s), at(r + 1, s + 1), at(r + 1, s)})
                indices.push_back(i);
    mesh->SetTriangles(std::move(indices));
    return mesh;
}

// Rays from a sphere of radius 4 toward points near the mesh: most hit, some graze past.
std::vector<Ray> Rays()
{
    // The fixed seed gives every benchmark here the same rays, so their times can be compared.
    std::mt19937 rng(3);
    std::normal_distribution<float> n;
    std::uniform_real_distribution<float> u(0.0f, 1.2f);
    std::vector<Ray> rays;
    for (int i = 0; i < 1024; ++i)
    {
        const Vector3 origin = glm::normalize(Vector3(n(rng), n(rng), n(rng))) * 4.0f;
        // Targets lie up to 1.2 from the centre while the surface reaches at most 1.08, which is
        // why some rays can miss.
        const Vector3 target = glm::normalize(Vector3(n(rng), n(rng), n(rng))) * u(rng);
        rays.push_back({origin, glm::normalize(target - origin)});
    }
    return rays;
}

void BM_BvhRaycast(benchmark::State& state)
{
    const auto mesh = LumpySphere();
    const TriangleBvh bvh(mesh->vertices, mesh->Triangles());
    const auto rays = Rays();
    std::size_t i = 0;
    for (auto _ : state)
    {
        // The mask wraps the index, taking 1024 back to 0. It works only while Rays returns 1024
        // entries; another count needs another mask.
        const Ray& ray = rays[i++ & 1023];
        benchmark::DoNotOptimize(bvh.Raycast(ray.origin, ray.direction, 100.0f, true));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_BvhRaycast);

// Solves each ray and triangle pair directly with the Möller-Trumbore method and keeps the nearest
// hit. It uses the same mesh, rays and distance limit as the tree benchmark.
void BM_EveryTriangleRaycast(benchmark::State& state)
{
    const auto mesh = LumpySphere();
    const auto indices = mesh->Triangles();
    const auto rays = Rays();
    std::size_t i = 0;
    for (auto _ : state)
    {
        const Ray& ray = rays[i++ & 1023];
        // Starts at the distance limit, so a ray that hits nothing leaves 100 here.
        float best = 100.0f;
        for (std::size_t t = 0; t < indices.size(); t += 3)
        {
            const Vector3 a = mesh->vertices[indices[t]];
            const Vector3 ab = mesh->vertices[indices[t + 1]] - a;
            const Vector3 ac = mesh->vertices[indices[t + 2]] - a;
            const Vector3 p = glm::cross(ray.direction, ac);
            const float det = glm::dot(ab, p);
            // det is positive only when the ray runs against the triangle's normal. This drops
            // back faces and edge-on triangles, and keeps zero out of the divisions below.
            if (det <= 0.0f)
                continue;
            const Vector3 s = ray.origin - a;
            // uu and vv are the hit's weights along ab and ac, and d is a true distance because
            // the direction has unit length. For a at the origin, ab = (1, 0, 0), ac = (0, 1, 0)
            // and a ray from (0.25, 0.25, 4) along -z, det is 1, both weights are 0.25 and d is 4.
            const float uu = glm::dot(s, p) / det;
            const Vector3 q = glm::cross(s, ab);
            const float vv = glm::dot(ray.direction, q) / det;
            const float d = glm::dot(ac, q) / det;
            if (uu >= 0.0f && vv >= 0.0f && uu + vv <= 1.0f && d >= 0.0f && d < best)
                best = d;
        }
        benchmark::DoNotOptimize(best);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_EveryTriangleRaycast);

void BM_PhysicsRaycastTransformedMesh(benchmark::State& state)
{
    Runtime runtime;
    SceneObject* shoe = SceneObject::Create("shoe");
    shoe->GetTransform().SetPosition({0.3f, -0.2f, 0.1f});
    shoe->GetTransform().SetEulerAngles({10, 35, -5});
    // The scale differs per axis, so a length along a ray is not the same in world space and in
    // the mesh's own space.
    shoe->GetTransform().SetLocalScale({1.4f, 0.8f, 1.1f});
    shoe->AddComponent<MeshCollider>(LumpySphere());
    const auto rays = Rays();
    benchmark::DoNotOptimize(Physics::Raycast(rays[0])); // builds the tree
    std::size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(Physics::Raycast(rays[i++ & 1023], 100.0f));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PhysicsRaycastTransformedMesh);

void BM_BvhBuild(benchmark::State& state)
{
    const auto mesh = LumpySphere();
    const auto indices = mesh->Triangles();
    // Mesh and indices are prepared outside the loop. The tree is a temporary, so its destruction
    // is timed along with its construction.
    for (auto _ : state)
        benchmark::DoNotOptimize(TriangleBvh(mesh->vertices, indices).TriangleCount());
}
BENCHMARK(BM_BvhBuild)->Unit(benchmark::kMillisecond);
} // namespace

BENCHMARK_MAIN();
