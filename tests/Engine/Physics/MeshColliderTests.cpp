/*
 * Checks ray casts against triangle meshes by comparing them with independent answers: a plain
 * loop over the triangles, a box collider of the same shape, and distances worked out by hand. Two
 * mesh builders supply the shapes, a cube with UVs and two sub-meshes and a bumpy sphere of any
 * resolution. The last tests edit, replace or drop a mesh and follow how the colliders and the
 * search tree cached with the mesh respond. Random rays come from fixed seeds, so failures can be
 * reproduced.
 */
#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/MeshCollider.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Physics/TriangleBvh.h"
#include "Engine/Render/MeshFilter.h"

#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <random>
#include <vector>

using Engine::Mesh;
using Engine::MeshCollider;
using Engine::Physics;
using Engine::Ray;
using Engine::SceneObject;
using Engine::TriangleBvh;
using Engine::Vector2;
using Engine::Vector3;

namespace
{
// A 2x2x2 cube, faces in the order +x, -x, +y, -y, +z, -z, two triangles each, clockwise
// from outside. Face corners p0..p3 run (-U-V, -U+V, +U+V, +U-V) with UVs (0,0) (0,1) (1,1)
// (1,0); the first triangle covers the half where v > u.
std::shared_ptr<Mesh> Cube()
{
    auto mesh = std::make_shared<Mesh>();
    std::vector<std::uint32_t> indices;
    std::vector<Vector2> uvs;
    const Vector3 normals[] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    for (const Vector3 n : normals)
    {
        // v must not be parallel to n or the cross product vanishes, so the y faces use z. For the
        // -z face v is +y and u comes out as +x.
        const Vector3 v = std::abs(n.y) > 0.5f ? Vector3(0, 0, 1) : Vector3(0, 1, 0);
        const Vector3 u = glm::cross(n, v);
        // Faces share no vertices, 24 in all, so that the corners can carry their own UVs on each
        // face.
        const auto base = static_cast<std::uint32_t>(mesh->vertices.size());
        for (const Vector2 corner : {Vector2(-1, -1), Vector2(-1, 1), Vector2(1, 1), Vector2(1, -1)})
        {
            mesh->vertices.push_back(n + u * corner.x + v * corner.y);
            // Maps corners from -1..1 to 0..1, so (-1, 1) becomes UV (0, 1).
            uvs.push_back((corner + 1.0f) * 0.5f);
        }
        for (const std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u})
            indices.push_back(base + i);
    }
    mesh->SetUv(0, uvs);
    // 18 indices are six triangles: +x, -x and +y go into sub-mesh 0 and the other three faces
    // into sub-mesh 1. Triangle numbers across the whole mesh therefore pass from 5 to 6 at the
    // boundary.
    mesh->SetTriangles({indices.begin(), indices.begin() + 18}, 0);
    mesh->SetTriangles({indices.begin() + 18, indices.end()}, 1);
    return mesh;
}

// A lumpy sphere of 2 * rings * segments triangles.
std::shared_ptr<Mesh> LumpySphere(int rings, int segments)
{
    auto mesh = std::make_shared<Mesh>();
    for (int r = 0; r <= rings; ++r)
    {
        const float theta = Engine::Math::Pi * static_cast<float>(r) / static_cast<float>(rings);
        // Runs to segments inclusive, so the seam column is stored twice and a row holds segments
        // + 1 vertices, the stride used by the index lambda below.
        for (int s = 0; s <= segments; ++s)
        {
            const float phi = 2.0f * Engine::Math::Pi * static_cast<float>(s) / static_cast<float>(segments);
            // The radius varies between 0.92 and 1.08, and the lumps vanish at the poles, where
            // sin(5 * theta) is zero.
            const float radius = 1.0f + 0.08f * std::sin(5.0f * theta) * std::cos(7.0f * phi);
            mesh->vertices.push_back(radius * Vector3(std::sin(theta) * std::cos(phi), std::cos(theta),
                                                      std::sin(theta) * std::sin(phi)));
        }
    }
    std::vector<std::uint32_t> indices;
    const auto at = [segments](int r, int s) { return static_cast<std::uint32_t>(r * (segments + 1) + s); };
    for (int r = 0; r < rings; ++r)
        for (int s = 0; s < segments; ++s)
            for (const std::uint32_t i :
                 {at(r, s), at(r, s + 1), at(r + 1, s + 1), at(r, s), at(r + 1, s + 1), at(r + 1, s)})
                indices.push_back(i);
    mesh->SetTriangles(std::move(indices));
    return mesh;
}

// The reference: every triangle, the same intersection arithmetic, lowest index on ties.
std::optional<TriangleBvh::Hit> BruteForce(const Mesh& mesh, Vector3 origin, Vector3 direction,
                                           float maxDistance, bool cull)
{
    const std::vector<std::uint32_t> indices = mesh.Triangles();
    std::optional<TriangleBvh::Hit> best;
    for (std::size_t i = 0; i * 3 < indices.size(); ++i)
    {
        const Vector3 a = mesh.vertices[indices[3 * i]];
        const Vector3 ab = mesh.vertices[indices[3 * i + 1]] - a;
        const Vector3 ac = mesh.vertices[indices[3 * i + 2]] - a;
        const Vector3 p = glm::cross(direction, ac);
        const float det = glm::dot(ab, p);
        // det is minus the dot product of the direction and cross(ab, ac), so it is positive when
        // the ray meets the front. For the cube's -z face and a ray along +z the normal is (0, 0,
        // -4) and det is 4; the +z face met from inside gives -4 and is culled. Zero means a
        // parallel ray or an empty triangle, which must be skipped before dividing.
        if (cull ? det <= 0.0f : det == 0.0f)
            continue;
        const float inv = 1.0f / det;
        const Vector3 s = origin - a;
        const float u = glm::dot(s, p) * inv;
        const Vector3 q = glm::cross(s, ab);
        const float v = glm::dot(direction, q) * inv;
        const float t = glm::dot(ac, q) * inv;
        // u and v weigh the second and third corner and the first gets 1 - u - v, so the point is
        // inside when none is negative. Edges count as inside.
        if (u < 0.0f || u > 1.0f || v < 0.0f || u + v > 1.0f || t < 0.0f || t > maxDistance)
            continue;
        // The strict comparison keeps the earlier triangle when two are equally near, as on a
        // shared edge.
        if (!best || t < best->distance)
            best = TriangleBvh::Hit{t, static_cast<int>(i), u, v, glm::cross(ab, ac)};
    }
    return best;
}

// Three independent normal values have no preferred direction, so normalising them spreads the
// vectors evenly over the sphere. Uniform components would crowd towards the cube's corners.
Vector3 RandomUnit(std::mt19937& rng)
{
    std::normal_distribution<float> n;
    Vector3 v(n(rng), n(rng), n(rng));
    return glm::normalize(v);
}

class MeshColliderTest : public ::testing::Test
{
protected:
    Engine::Runtime runtime;
};
} // namespace

TEST(TriangleBvhTest, AgreesWithBruteForceOnRandomRays)
{
    // 2 * 70 * 70 gives the 9800 triangles expected below.
    const auto mesh = LumpySphere(70, 70);
    const TriangleBvh bvh(mesh->vertices, mesh->Triangles());
    ASSERT_EQ(bvh.TriangleCount(), 9800);
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    int hits = 0;
    for (int i = 0; i < 600; ++i)
    {
        // From outside, inside, and with short reach, aimed near the surface.
        const float distanceOut = i % 3 == 0 ? 0.3f : 3.0f;
        const Vector3 origin = RandomUnit(rng) * distanceOut;
        // Targets reach out to 1.1, just past the highest lump at 1.08, so some rays miss and
        // others graze.
        const Vector3 target = RandomUnit(rng) * 1.1f * unit(rng);
        const Vector3 direction = glm::normalize(target - origin);
        const float reach = i % 5 == 0 ? 2.5f * unit(rng) : 100.0f;
        // The choices repeat with periods 2, 3 and 5, so 30 rays run through all their
        // combinations and 600 rays cover them 20 times.
        const bool cull = i % 2 == 0;
        const auto expected = BruteForce(*mesh, origin, direction, reach, cull);
        const auto actual = bvh.Raycast(origin, direction, reach, cull);
        ASSERT_EQ(actual.has_value(), expected.has_value()) << "ray " << i;
        if (!expected)
            continue;
        ++hits;
        // Equal indices require the tree to settle ties as the loop does, by lowest index,
        // whatever order it visits triangles in.
        EXPECT_EQ(actual->triangle, expected->triangle) << "ray " << i;
        EXPECT_FLOAT_EQ(actual->distance, expected->distance) << "ray " << i;
    }
    EXPECT_GT(hits, 200); // the rays exercise both outcomes
    EXPECT_LT(hits, 550);
}

TEST_F(MeshColliderTest, CubeMeshMatchesBoxColliderUnderRandomTransforms)
{
    SceneObject* meshObject = SceneObject::Create("mesh");
    meshObject->AddComponent<MeshCollider>(Cube());
    SceneObject* boxObject = SceneObject::Create("box");
    // A full size of 2 about the centre matches the cube mesh, which spans -1 to 1.
    auto& box = boxObject->AddComponent<Engine::BoxCollider>(Vector3(0.0f), Vector3(2.0f));
    auto& cube = *meshObject->GetComponent<MeshCollider>();
    std::mt19937 rng(11);
    std::uniform_real_distribution<float> angle(-180.0f, 180.0f);
    std::uniform_real_distribution<float> scale(0.3f, 2.5f);
    int compared = 0;
    for (int i = 0; i < 600; ++i)
    {
        const Vector3 euler(angle(rng), angle(rng), angle(rng));
        // Unequal scales matter here: normals that were merely rotated, or scaled like points,
        // would no longer agree with the box.
        const Vector3 stretch(scale(rng), scale(rng), scale(rng));
        for (SceneObject* o : {meshObject, boxObject})
        {
            o->GetTransform().SetEulerAngles(euler);
            o->GetTransform().SetLocalScale(stretch);
        }
        // The largest stretch puts a corner at 2.5 * sqrt(3), about 4.3, so rays from distance 10
        // start outside both shapes.
        const Vector3 origin = RandomUnit(rng) * 10.0f;
        const Ray ray{origin, glm::normalize(RandomUnit(rng) * 1.5f - origin)};
        const auto fromBox = box.Raycast(ray, 100.0f);
        const auto fromMesh = cube.Raycast(ray, 100.0f);
        // Skip grazing rays near an edge, where rounding may fall either way.
        auto nearEdge = [&](const std::optional<Engine::RaycastHit>& hit)
        {
            if (!hit)
                return false;
            const Vector3 local = glm::abs(boxObject->GetTransform().InverseTransformPoint(hit->point));
            // In local space a hit on a face has one coordinate near 1. Two or more mean an edge
            // or corner: (1, 0.3, 0.9995) is skipped, (1, 0.3, 0.5) is compared.
            return (local.x > 0.999f) + (local.y > 0.999f) + (local.z > 0.999f) >= 2;
        };
        // Both results are tested because at an edge one collider may report a hit and the other a
        // miss.
        if (nearEdge(fromBox) || nearEdge(fromMesh))
            continue;
        ++compared;
        ASSERT_EQ(fromMesh.has_value(), fromBox.has_value()) << "ray " << i;
        if (!fromBox)
            continue;
        EXPECT_NEAR(fromMesh->distance, fromBox->distance, 1e-4f * fromBox->distance) << "ray " << i;
        EXPECT_GT(glm::dot(fromMesh->normal, fromBox->normal), 0.9999f) << "ray " << i;
    }
    // Keeps the edge filter from quietly discarding most of the rays.
    EXPECT_GT(compared, 500);
}

TEST_F(MeshColliderTest, HitReportsTriangleOverSubMeshesBarycentricsAndUv)
{
    const auto mesh = Cube();
    SceneObject* object = SceneObject::Create("cube");
    object->AddComponent<MeshCollider>(mesh);
    struct Case
    {
        Vector2 xy;
        int triangle;
    };
    // The -z face holds triangles 10 and 11, in the second sub-mesh.
    for (const Case c : {Case{{-0.5f, 0.5f}, 10}, Case{{0.5f, -0.5f}, 11}})
    {
        const auto hit = Physics::Raycast({{c.xy.x, c.xy.y, -5}, {0, 0, 1}});
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->triangleIndex, c.triangle);
        EXPECT_NEAR(hit->distance, 4.0f, 1e-5f);
        EXPECT_NEAR(hit->normal.z, -1.0f, 1e-5f);
        // -z face: U = +x, V = +y, so the UV is the hit's (x, y) mapped to [0, 1].
        EXPECT_NEAR(hit->textureCoord.x, (c.xy.x + 1.0f) * 0.5f, 1e-5f);
        EXPECT_NEAR(hit->textureCoord.y, (c.xy.y + 1.0f) * 0.5f, 1e-5f);
        const auto triangles = mesh->Triangles();
        const auto& b = hit->barycentricCoordinate;
        // The weights follow the triangle's index order. For the first case they are (0.25, 0.5,
        // 0.25), which gives x = -0.25 - 0.5 + 0.25 = -0.5, the x of the hit.
        const Vector3 rebuilt = mesh->vertices[triangles[3 * c.triangle]] * b.x +
                                mesh->vertices[triangles[3 * c.triangle + 1]] * b.y +
                                mesh->vertices[triangles[3 * c.triangle + 2]] * b.z;
        EXPECT_NEAR(glm::length(rebuilt - hit->point), 0.0f, 1e-5f);
    }
}

TEST_F(MeshColliderTest, BackFacesOnlyWhenDoubleSidedAndTheMeshIsFollowed)
{
    SceneObject* object = SceneObject::Create("cube");
    object->AddComponent<Engine::MeshFilter>(Cube());
    auto& collider = object->AddComponent<MeshCollider>(); // takes the filter's mesh
    const Ray fromInside{{0, 0, 0}, {0, 0, 1}};
    EXPECT_FALSE(Physics::Raycast(fromInside));
    // Takes effect on the next cast, with no need to set the mesh again.
    collider.doubleSided = true;
    const auto inside = Physics::Raycast(fromInside);
    ASSERT_TRUE(inside);
    EXPECT_NEAR(inside->distance, 1.0f, 1e-5f);
    EXPECT_NEAR(inside->normal.z, 1.0f, 1e-5f); // the face's outward normal

    // Edited in place and marked: the collider rebuilds.
    const auto mesh = collider.GetMesh();
    for (auto& v : mesh->vertices)
        v *= 3.0f;
    // The vertices were written directly, so this call is what announces the change. The front
    // then lies at z = -3, a distance of 7 from -10.
    mesh->MarkModified();
    const auto grown = Physics::Raycast({{0, 0, -10}, {0, 0, 1}});
    ASSERT_TRUE(grown);
    EXPECT_NEAR(grown->distance, 7.0f, 1e-5f);

    // Without a mesh the collider stays on its object but is hit by nothing.
    collider.SetMesh(nullptr);
    EXPECT_FALSE(Physics::Raycast({{0, 0, -10}, {0, 0, 1}}));
}

TEST_F(MeshColliderTest, CollidersOnOneMeshShareTheTreeKeptWithTheMesh)
{
    const auto mesh = Cube();
    SceneObject* first = SceneObject::Create("first");
    // A raw pointer is enough to compare identity, since the mesh keeps the tree alive after both
    // colliders are destroyed.
    const TriangleBvh* tree = first->AddComponent<MeshCollider>(mesh).Bvh();
    ASSERT_NE(tree, nullptr);
    SceneObject* second = SceneObject::Create("second");
    EXPECT_EQ(second->AddComponent<MeshCollider>(mesh).Bvh(), tree);
    SceneObject::DestroyImmediate(first);
    SceneObject::DestroyImmediate(second);
    // Asked before SharedTree, so a tree already made cannot be owed to that call.
    EXPECT_EQ(MeshCollider::SharedTreeState(*mesh), Engine::MeshDerivedCache::State::Made);
    EXPECT_EQ(MeshCollider::SharedTree(*mesh).get(), tree);

    // Given another mesh's contents: not the old tree, whatever the versions.
    auto& later = SceneObject::Create("later")->AddComponent<MeshCollider>(mesh);
    later.doubleSided = true; // the sphere winds the other way
    // Makes the collider take up the cube's tree first; otherwise the later check would not show
    // that it lets go of an old one.
    later.Bvh();
    const auto small = LumpySphere(8, 8);
    for (auto& v : small->vertices)
        v *= 0.5f;
    small->MarkModified();
    *mesh = *small;
    EXPECT_NE(later.Bvh(), tree);
    EXPECT_EQ(later.Bvh()->TriangleCount(), 128);
    const auto hit = Physics::Raycast({{0, 0, -5}, {0, 0, 1}});
    ASSERT_TRUE(hit);
    // The ray meets the sphere at z = -0.5, where the lump term is zero, so the distance is about
    // 4.5.
    EXPECT_GT(hit->distance, 4.4f); // the half-size sphere's front, not the cube's at 4
}
