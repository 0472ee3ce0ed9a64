/*
 * Builds the three shoe models and checks their geometry directly, with no scene or renderer.
 * Built hands each test a cached model by its index in Models, and helpers then weld vertices,
 * group UV islands or test points against bounds. The first tests hold for all models: closed
 * soles, normals that follow the winding and an atlas whose islands keep apart. The last two
 * concern one model each, the torn seam at index 0 and the loose sole at index 1, so the order of
 * Models matters.
 */
#include "Content/Models/ShoeModels.h"
#include "Engine/Core/Transform.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <numeric>
#include <set>
#include <tuple>

namespace
{
using namespace Content::Models;
using Engine::Vector2;
using Engine::Vector3;

struct Named
{
    const char* name;
    std::function<ShoeModel()> build;
};

// Tests pick models by position: 0 must stay the one with the torn seam and 1 the one with the
// loose sole and glue path.
const std::vector<Named>& Models()
{
    static const std::vector<Named> models{{"chunky trainer", ShoeModels::ChunkyTrainer},
                                           {"low runner", ShoeModels::LowRunner},
                                           {"high top", ShoeModels::HighTop}};
    return models;
}

// A model is built on its first request and kept for the rest of the run. Map nodes don't move, so
// a reference returned earlier stays valid when another model is added. The index must be below
// Models().size(), as it is not checked.
const ShoeModel& Built(std::size_t index)
{
    static std::map<std::size_t, ShoeModel> cache;
    auto it = cache.find(index);
    if (it == cache.end())
        it = cache.emplace(index, Models()[index].build()).first;
    return it->second;
}

using Key = std::tuple<long, long, long>;
// Welds positions by rounding to a grid of 1e-4 units, so vertices split for UVs or normals still
// count as one point. For example 0.12341 and 0.12344 both round to 1234, while 0.12346 rounds to
// 1235: closeness alone doesn't weld points on either side of a rounding boundary.
Key KeyOf(Vector3 p)
{
    return {std::lround(p.x * 1e4f), std::lround(p.y * 1e4f), std::lround(p.z * 1e4f)};
}

// Smooth vertex normals agree with the winding of the triangles that use them.
void ExpectNormalsFollowWinding(const Engine::Mesh& mesh, const std::string& what)
{
    ASSERT_EQ(mesh.normals.size(), mesh.vertices.size()) << what;
    int disagreeing = 0;
    int triangles = 0;
    for (int sub = 0; sub < mesh.SubMeshCount(); ++sub)
    {
        const auto& t = mesh.GetTriangles(sub);
        for (std::size_t i = 0; i + 2 < t.size(); i += 3)
        {
            const Vector3 face = glm::cross(mesh.vertices[t[i + 1]] - mesh.vertices[t[i]],
                                            mesh.vertices[t[i + 2]] - mesh.vertices[t[i]]);
            // A triangle with almost no area has no reliable direction, so it is neither tested
            // nor counted.
            if (glm::length(face) < 1e-9f)
                continue;
            ++triangles;
            // One corner against the face is enough to mark the triangle, and the break keeps it
            // from being counted again for its other corners.
            for (int k = 0; k < 3; ++k)
                if (glm::dot(mesh.normals[t[i + static_cast<std::size_t>(k)]], face) <= 0.0f)
                {
                    ++disagreeing;
                    break;
                }
        }
    }
    // Without this a mesh of nothing but degenerate triangles would pass. The limit below uses
    // integer division: 250 triangles give 250 / 100 + 1 = 3, so at most two may disagree, and
    // with fewer than 100 none may.
    ASSERT_GT(triangles, 0) << what;
    // Only where a smooth normal averages across a sharp fold may a triangle disagree.
    EXPECT_LT(disagreeing, triangles / 100 + 1) << what;
}

TEST(ShoeModels, SolesAreClosedOutwardFacingSolidsWithSmoothNormals)
{
    for (std::size_t m = 0; m < Models().size(); ++m)
    {
        const Engine::Mesh& sole = *Built(m).sole;
        // Closed: with vertices welded by position, every edge borders exactly two triangles,
        // once in each direction.
        std::map<std::pair<Key, Key>, int> directed;
        const auto& t = sole.GetTriangles(0);
        double volume = 0.0;
        for (std::size_t i = 0; i + 2 < t.size(); i += 3)
        {
            const Vector3 a = sole.vertices[t[i]];
            const Vector3 b = sole.vertices[t[i + 1]];
            const Vector3 c = sole.vertices[t[i + 2]];
            // Edges are counted by direction, from start key to end key. An edge whose ends weld
            // to the same key has no direction and is left out.
            for (const auto& [p, q] : {std::pair{a, b}, std::pair{b, c}, std::pair{c, a}})
                if (KeyOf(p) != KeyOf(q))
                    ++directed[{KeyOf(p), KeyOf(q)}];
            // Signed volume of the tetrahedron from the origin to this triangle. Over a closed
            // surface the parts outside the solid cancel, so the sum is the enclosed volume
            // wherever the origin lies. Corners (1,0,0), (0,1,0), (0,0,1) add 1/6; swapping two of
            // them adds -1/6.
            volume += glm::dot(a, glm::cross(b, c)) / 6.0;
        }
        int open = 0;
        // A hole leaves an edge without its reverse, and a flipped or doubled triangle makes a
        // count of two. The reverse edge's own count is checked when the loop reaches that entry.
        for (const auto& [edge, count] : directed)
            if (count != 1 || directed.count({edge.second, edge.first}) != 1)
                ++open;
        EXPECT_EQ(open, 0) << Models()[m].name;
        // Clockwise front faces in a left-handed world enclose a positive volume when outward.
        EXPECT_GT(volume, 0.3) << Models()[m].name;
        ExpectNormalsFollowWinding(sole, std::string(Models()[m].name) + " sole");
    }
}

TEST(ShoeModels, EveryMeshHasSmoothNormalsUvsAndColoursOnEveryVertex)
{
    for (std::size_t m = 0; m < Models().size(); ++m)
    {
        const ShoeModel& model = Built(m);
        for (const auto& mesh : {model.sole, model.upper, model.upperShell, model.trim, model.laces})
        {
            ASSERT_TRUE(mesh);
            const std::string what = std::string(Models()[m].name) + " " + mesh->name;
            EXPECT_EQ(mesh->uv[0].size(), mesh->vertices.size()) << what;
            EXPECT_EQ(mesh->colors.size(), mesh->vertices.size()) << what;
            ExpectNormalsFollowWinding(*mesh, what);
        }
    }
}

// Islands of the upper's UVs: groups of triangles joined by shared vertices.
std::vector<int> Islands(const Engine::Mesh& mesh, int& count)
{
    // Disjoint sets over vertex indices: each vertex starts as its own parent, and a set is known
    // by the vertex that is its own parent.
    std::vector<int> parent(mesh.vertices.size());
    std::iota(parent.begin(), parent.end(), 0);
    // Follows parents up to the root and writes the root back into each vertex passed, which keeps
    // later lookups short.
    const std::function<int(int)> root = [&](int i)
    {
        return parent[static_cast<std::size_t>(i)] == i
                   ? i
                   : parent[static_cast<std::size_t>(i)] = root(parent[static_cast<std::size_t>(i)]);
    };
    const auto& t = mesh.GetTriangles(0);
    for (std::size_t i = 0; i + 2 < t.size(); i += 3)
    {
        // Joins by index, not position, so vertices duplicated along a UV cut keep the two sides
        // apart. Triangles (0,1,2) and (2,3,4) share index 2: the first hangs 1 and 2 under 0, the
        // second finds root 0 for vertex 2 and hangs 3 and 4 there as well.
        parent[static_cast<std::size_t>(root(static_cast<int>(t[i + 1])))] = root(static_cast<int>(t[i]));
        parent[static_cast<std::size_t>(root(static_cast<int>(t[i + 2])))] = root(static_cast<int>(t[i]));
    }
    std::map<int, int> ids;
    std::vector<int> island(t.size() / 3);
    // Turns roots into numbers 0, 1, 2 in order of first appearance. The map's size is read before
    // the insertion, and a root already present keeps its number.
    for (std::size_t i = 0; i + 2 < t.size(); i += 3)
        island[i / 3] =
            ids.try_emplace(root(static_cast<int>(t[i])), static_cast<int>(ids.size())).first->second;
    count = static_cast<int>(ids.size());
    return island;
}

TEST(ShoeModels, TheUpperAtlasHasSeparateUnfoldedIslandsWithPadding)
{
    constexpr int Texels = 512;
    constexpr int Padding = 4;
    for (std::size_t m = 0; m < Models().size(); ++m)
    {
        const Engine::Mesh& upper = *Built(m).upper;
        int islands = 0;
        const auto island = Islands(upper, islands);
        EXPECT_EQ(islands, 3) << Models()[m].name << ": the two halves and the tongue";
        // Rasterise every triangle, grown by the padding, into a map of owners.
        std::vector<int> owner(Texels * Texels, -1);
        int clashes = 0;
        std::vector<int> orientation(static_cast<std::size_t>(islands), 0);
        int folds = 0;
        const auto& t = upper.GetTriangles(0);
        const auto uv = upper.GetUv2(0);
        for (std::size_t i = 0; i + 2 < t.size(); i += 3)
        {
            const Vector2 a = uv[t[i]] * static_cast<float>(Texels);
            const Vector2 b = uv[t[i + 1]] * static_cast<float>(Texels);
            const Vector2 c = uv[t[i + 2]] * static_cast<float>(Texels);
            for (const Vector2 p : {a, b, c})
            {
                // The atlas border needs the same margin as the gap between islands, so UVs must
                // stay between 4 and 508 texels.
                EXPECT_GE(std::min(p.x, p.y), Padding) << Models()[m].name;
                EXPECT_LE(std::max(p.x, p.y), Texels - Padding) << Models()[m].name;
            }
            // Twice the signed area in texels; its sign tells the winding in UV space.
            const float area = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
            if (std::abs(area) < 1e-6f)
                continue;
            // One winding per island: a triangle of the other winding folds over its neighbours.
            int& sign = orientation[static_cast<std::size_t>(island[i / 3])];
            // The first triangle with an area sets its island's winding, and later ones are
            // compared with it. Islands may differ from each other.
            const int s = area > 0.0f ? 1 : -1;
            if (sign == 0)
                sign = s;
            folds += s != sign;
            // The whole padded bounding box is claimed, not just the triangle, so the check is
            // stricter than the real outlines. Both sides are padded: a triangle spanning x 100 to
            // 110 claims columns 96 to 114, and one of another island starting at x 118 claims
            // from 114 and clashes if their rows meet.
            const Vector2 lo = glm::min(glm::min(a, b), c) - static_cast<float>(Padding);
            const Vector2 hi = glm::max(glm::max(a, b), c) + static_cast<float>(Padding);
            for (int y = std::max(0, static_cast<int>(lo.y));
                 y < std::min(Texels, static_cast<int>(hi.y) + 1); ++y)
                for (int x = std::max(0, static_cast<int>(lo.x));
                     x < std::min(Texels, static_cast<int>(hi.x) + 1); ++x)
                {
                    int& o = owner[static_cast<std::size_t>(y * Texels + x)];
                    if (o >= 0 && o != island[i / 3])
                        ++clashes;
                    // The latest triangle takes the texel, so the number of clashes depends on
                    // triangle order; only zero has a meaning.
                    o = island[i / 3];
                }
        }
        EXPECT_EQ(folds, 0) << Models()[m].name;
        EXPECT_EQ(clashes, 0) << Models()[m].name << ": islands closer than the padding";
        // The wash layer and the flaps read the same layout.
        EXPECT_EQ(Built(m).upperShell->GetUv2(0), uv) << Models()[m].name;
    }
}

// The margin lets points lying on the box's surface pass despite rounding.
bool Inside(const Engine::Bounds& b, Vector3 p, float margin = 1e-3f)
{
    return glm::all(glm::greaterThanEqual(p, b.Min() - margin)) &&
           glm::all(glm::lessThanEqual(p, b.Max() + margin));
}

TEST(ShoeModels, TheTornSeamSitsOnTheUpperInsideItsTouchBoxAndItsFlapsPartOutwards)
{
    const ShoeModel& model = Built(0);
    ASSERT_GE(model.seam.size(), 2u);
    ASSERT_EQ(model.seamNormals.size(), model.seam.size());
    ASSERT_TRUE(model.flapFront && model.flapBack && model.tearGap);
    const Engine::Quaternion boxRotation = Engine::Transform::EulerToQuaternion(model.tear.eulerAngles);
    for (std::size_t i = 0; i < model.seam.size(); ++i)
    {
        const Vector3 p = model.seam[i];
        EXPECT_TRUE(Inside(model.bounds, p));
        // On the lateral side, facing out of the shoe.
        EXPECT_LT(p.z, model.bounds.center.z);
        EXPECT_LT(model.seamNormals[i].z, -0.5f);
        // The touch box is rotated, so the point is turned back into the box's own axes, where
        // half the size on each axis is the limit.
        const Vector3 local = glm::inverse(boxRotation) * (p - model.tear.center);
        EXPECT_TRUE(glm::all(glm::lessThanEqual(glm::abs(local), model.tear.size * 0.5f)))
            << "seam point " << i;
        float nearest = 1e9f;
        // Measures to the nearest vertex, not to the surface, so the limit below also has to allow
        // for the spacing of vertices.
        for (const Vector3& v : model.upper->vertices)
            nearest = std::min(nearest, glm::length(v - p));
        EXPECT_LT(nearest, 0.08f) << "seam point " << i << " is off the upper";
    }
    // Opening each flap about its hinge lifts its seam edge off the surface, and the two
    // edges move apart.
    const Vector3 middle = model.seam[model.seam.size() / 2];
    const Vector3 normal = model.seamNormals[model.seam.size() / 2];
    // Where a point of the seam ends up when its flap opens: taken relative to the pivot, turned,
    // then moved back.
    const auto opened = [&](const Hinge& h) { return h.pivot + h.OpenRotation() * (middle - h.pivot); };
    for (const Hinge* h : {&model.flapFrontHinge, &model.flapBackHinge})
    {
        EXPECT_TRUE(Inside(model.bounds, h->pivot));
        EXPECT_NEAR(glm::length(h->axis), 1.0f, 1e-4f);
        EXPECT_GT(glm::dot(opened(*h) - middle, normal), 0.02f);
    }
    // Both start from the same seam point, so the whole distance between them comes from the two
    // openings.
    EXPECT_GT(glm::length(opened(model.flapFrontHinge) - opened(model.flapBackHinge)), 0.05f);
    // Closed, each flap (built about its pivot) lies on the upper at the seam.
    for (const auto& [mesh, hinge] :
         {std::pair{model.flapFront, model.flapFrontHinge}, std::pair{model.flapBack, model.flapBackHinge}})
    {
        float nearest = 1e9f;
        // Flap vertices are relative to the hinge, so the pivot is added to bring them into the
        // model's space before comparing.
        for (const Vector3& v : mesh->vertices)
            nearest = std::min(nearest, glm::length(v + hinge.pivot - middle));
        EXPECT_LT(nearest, 0.03f);
    }
}

TEST(ShoeModels, TheLooseSoleDropsAtTheToeAndItsGluePathRunsRoundTheToe)
{
    const ShoeModel& model = Built(1);
    ASSERT_NE(model.soleHinge.openDegrees, 0.0f);
    EXPECT_TRUE(Inside(model.bounds, model.soleHinge.pivot));
    EXPECT_LT(model.soleHinge.pivot.x, model.bounds.center.x) << "hinged at the heel";
    // The toe of the sole mesh goes down when the sole opens.
    Vector3 toe = model.sole->vertices.front();
    // The shoe points along +x, so the vertex with the largest x is the tip of the toe.
    for (const Vector3& v : model.sole->vertices)
        if (v.x > toe.x)
            toe = v;
    // No pivot is added because the sole turns about its mesh origin, which a built body places at
    // the hinge. Only the height is compared.
    EXPECT_LT((model.soleHinge.OpenRotation() * toe).y, toe.y - 0.2f);

    ASSERT_GE(model.gluePath.size(), 8u);
    ASSERT_EQ(model.glueNormals.size(), model.gluePath.size());
    EXPECT_LT(model.gluePath.front().z, 0.0f) << "starts on the lateral side";
    EXPECT_GT(model.gluePath.back().z, 0.0f) << "ends on the medial side";
    float furthest = -1e9f;
    for (std::size_t i = 0; i < model.gluePath.size(); ++i)
    {
        // Glue may lie slightly outside the model's box, hence a margin wider than the default.
        EXPECT_TRUE(Inside(model.bounds, model.gluePath[i], 0.05f));
        furthest = std::max(furthest, model.gluePath[i].x);
        if (i > 0)
        {
            EXPECT_LT(glm::length(model.gluePath[i] - model.gluePath[i - 1]), 0.1f) << "no jumps";
        }
    }
    EXPECT_GT(furthest, model.bounds.Max().x - 0.2f) << "reaches the toe";
    // The other models keep their soles on and have no path.
    EXPECT_EQ(Built(0).soleHinge.openDegrees, 0.0f);
    EXPECT_TRUE(Built(0).gluePath.empty());
}

} // namespace
