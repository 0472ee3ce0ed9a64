#include "Engine/Paint/TexelSurface.h"
#include "Engine/Render/Mesh.h"
#include "PaintMeshes.h"

#include <gtest/gtest.h>
#include <random>
#include <set>
#include <stdexcept>

using Engine::Vector2;
using Engine::Vector3;
using Engine::Paint::TexelSurface;

namespace
{
struct QuadLayout
{
    const char* name;
    Vector2 uvMin;
    Vector2 uvMax;
    int usedColumns; // columns 0..usedColumns-1 of every row are used
};

void PrintTo(const QuadLayout& c, std::ostream* out)
{
    *out << c.name;
}

// An 8x4 texture under a quad of size 8x4, so with the full UV square texel (x, y) sits at
// object (x + 0.5, y + 0.5).
class QuadLayoutTest : public ::testing::TestWithParam<QuadLayout>
{
};
} // namespace

TEST_P(QuadLayoutTest, UsesExactlyTheTexelsTheLayoutOverlaps)
{
    const QuadLayout& layout = GetParam();
    const auto surface = TexelSurface::Bake(*PaintMeshes::Quad({8, 4}, layout.uvMin, layout.uvMax), 8, 4);
    EXPECT_EQ(surface->UsedTexelCount(), static_cast<std::size_t>(layout.usedColumns * 4));
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 8; ++x)
            EXPECT_EQ(surface->IsUsed(x, y), x < layout.usedColumns) << x << "," << y;
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, QuadLayoutTest,
    ::testing::Values(QuadLayout{"Full", {0, 0}, {1, 1}, 8},
                      // Ends exactly on a texel edge: the next column only touches it.
                      QuadLayout{"HalfOnTexelEdge", {0, 0}, {0.5f, 1}, 4},
                      // Ends inside column 2, left of its centre: the column is a border.
                      QuadLayout{"PartialColumn", {0, 0}, {0.3f, 1}, 3}));

TEST(TexelSurface, InteriorTexelsTakeTheExactPointAndBorderTexelsTheNearest)
{
    const auto full = TexelSurface::Bake(*PaintMeshes::Quad({8, 4}), 8, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 8; ++x)
        {
            const Vector3 p = full->Positions()[static_cast<std::size_t>(full->EntryAt(x, y))];
            EXPECT_NEAR(p.x, x + 0.5f, 1e-5f);
            EXPECT_NEAR(p.y, y + 0.5f, 1e-5f);
        }

    // u in [0, 0.3] spans 2.4 texels over 8 object units: the border column 2 maps to the
    // quad's right edge, even in the rows where the other triangle's diagonal also reaches
    // into the texel (it is farther away).
    const auto partial = TexelSurface::Bake(*PaintMeshes::Quad({8, 4}, {0, 0}, {0.3f, 1}), 8, 4);
    const Vector3 centre = partial->Positions()[static_cast<std::size_t>(partial->EntryAt(1, 2))];
    EXPECT_NEAR(centre.x, 1.5f / 2.4f * 8.0f, 1e-4f);
    for (int y = 0; y < 4; ++y)
    {
        const Vector3 border = partial->Positions()[static_cast<std::size_t>(partial->EntryAt(2, y))];
        EXPECT_NEAR(border.x, 8.0f, 1e-4f) << y;
        EXPECT_NEAR(border.y, y + 0.5f, 1e-4f) << y;
    }
}

TEST(TexelSurface, SphereIsCoveredWithoutGapsAndInterpolatesPositions)
{
    const float radius = 2.0f;
    const auto surface = TexelSurface::Bake(*PaintMeshes::Sphere(radius, 24, 12), 64, 32);
    EXPECT_EQ(surface->UsedTexelCount(), 64u * 32u);
    // Flat triangles lie inside the sphere by at most the chord sagitta.
    const float sagitta = radius * (1.0f - std::cos(3.14159265f / 12.0f));
    for (std::size_t i = 0; i < surface->UsedTexelCount(); ++i)
    {
        const Vector3 p = surface->Positions()[i];
        ASSERT_LE(glm::length(p), radius + 1e-4f);
        ASSERT_GE(glm::length(p), radius - sagitta - 1e-4f);
    }
}

TEST(TexelSurface, OverlappingUvsAndDegenerateTrianglesOwnNoExtraTexels)
{
    auto mesh = PaintMeshes::Quad({4, 4});
    // A second quad, far away, on the same UV square; then a triangle squashed to a UV point.
    const std::size_t base = mesh->vertices.size();
    auto uv = mesh->GetUv2(0);
    for (std::size_t i = 0; i < 4; ++i)
    {
        mesh->vertices.push_back(mesh->vertices[i] + Vector3(100, 0, 0));
        uv.push_back(uv[i]);
    }
    mesh->vertices.insert(mesh->vertices.end(), {{0, 0, 5}, {1, 0, 5}, {0, 1, 5}});
    uv.insert(uv.end(), {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}});
    mesh->SetUv(0, uv);
    auto indices = mesh->Triangles();
    const auto firstQuad = static_cast<std::ptrdiff_t>(indices.size());
    for (std::uint32_t i : {0u, 2u, 1u, 1u, 2u, 3u})
        indices.push_back(static_cast<std::uint32_t>(base) + i);
    indices.insert(indices.end(), {8u, 9u, 10u});
    mesh->normals.clear();
    mesh->SetTriangles(indices);

    const auto surface = TexelSurface::Bake(*mesh, 4, 4);
    EXPECT_EQ(surface->UsedTexelCount(), 16u);
    for (const Vector3& p : surface->Positions())
        EXPECT_LT(p.x, 10.0f); // the first quad won every texel

    // The same triangles in two sub-meshes: index order runs through the sub-meshes in turn.
    mesh->SetSubMeshCount(2);
    mesh->SetTriangles({indices.begin(), indices.begin() + firstQuad}, 0);
    mesh->SetTriangles({indices.begin() + firstQuad, indices.end()}, 1);
    const auto split = TexelSurface::Bake(*mesh, 4, 4);
    EXPECT_EQ(split->UsedTexelCount(), 16u);
    for (const Vector3& p : split->Positions())
        EXPECT_LT(p.x, 10.0f);
}

TEST(TexelSurface, RejectsWhatCannotBeBaked)
{
    auto noUv = PaintMeshes::Quad({1, 1});
    noUv->uv[0].clear();
    auto shortUv = PaintMeshes::Quad({1, 1});
    shortUv->uv[0].pop_back();
    const auto good = PaintMeshes::Quad({1, 1});
    // Vertices (and their UVs) dropped after the triangles were set.
    auto shrunk = PaintMeshes::Quad({1, 1});
    shrunk->vertices.resize(2);
    shrunk->uv[0].resize(2);
    shrunk->normals.resize(2);

    EXPECT_THROW(TexelSurface::Bake(*noUv, 4, 4), std::invalid_argument);
    EXPECT_THROW(TexelSurface::Bake(*shrunk, 4, 4), std::invalid_argument);
    EXPECT_THROW(TexelSurface::Bake(*shortUv, 4, 4), std::invalid_argument);
    EXPECT_THROW(TexelSurface::Bake(*good, 0, 4), std::invalid_argument);
    EXPECT_THROW(TexelSurface::Bake(*good, 16384, 8192), std::invalid_argument);
    EXPECT_THROW(TexelSurface::Bake(*good, 4, 4, 8), std::invalid_argument);
    EXPECT_THROW(TexelSurface::Bake(*good, 4, 4, 1), std::invalid_argument); // channel 1 is empty
}

TEST(TexelSurface, GridVisitsEveryTexelInsideAQueryBoxOnce)
{
    const auto surface = TexelSurface::Bake(*PaintMeshes::Sphere(1.0f, 32, 16), 128, 64);
    std::mt19937 random(7);
    std::uniform_real_distribution<float> centre(-1.3f, 1.3f);
    std::uniform_real_distribution<float> half(0.0f, 0.6f);
    for (int query = 0; query < 200; ++query)
    {
        const Vector3 c(centre(random), centre(random), centre(random));
        const Vector3 h(half(random), half(random), half(random));
        std::multiset<std::size_t> visited;
        surface->ForEachNear(c - h, c + h, [&](std::size_t i) { visited.insert(i); });
        std::set<std::size_t> unique(visited.begin(), visited.end());
        ASSERT_EQ(unique.size(), visited.size());
        for (std::size_t i = 0; i < surface->UsedTexelCount(); ++i)
        {
            const Vector3 p = surface->Positions()[i];
            const bool inside =
                glm::all(glm::greaterThanEqual(p, c - h)) && glm::all(glm::lessThanEqual(p, c + h));
            ASSERT_TRUE(!inside || unique.count(i)) << "query " << query << " missed entry " << i;
        }
    }
}

// Long thin meshes: the grid caps its cells per axis, and must still cover the whole length.
TEST(TexelSurface, EveryPartOfALongThinMeshIsFoundNearItsPoints)
{
    struct Strip
    {
        Vector2 size;
        int texture;
    };
    for (const Strip& strip : {Strip{{1.0f, 0.005f}, 512}, Strip{{0.6f, 0.02f}, 1024}})
    {
        const auto surface = TexelSurface::Bake(*PaintMeshes::Quad(strip.size), strip.texture, strip.texture);
        ASSERT_GT(surface->UsedTexelCount(), 0u);
        for (float along : {0.02f, 0.5f, 0.98f})
        {
            const Vector3 centre(strip.size.x * along, strip.size.y * 0.5f, 0.0f);
            const Vector3 reach(0.01f);
            int near = 0;
            surface->ForEachNear(centre - reach, centre + reach,
                                 [&](std::size_t i)
                                 {
                                     const Vector3 d = glm::abs(surface->Positions()[i] - centre);
                                     near += d.x <= reach.x && d.y <= reach.y ? 1 : 0;
                                 });
            EXPECT_GT(near, 0) << strip.size.x << " x " << strip.size.y << " at " << along;
        }
    }
}

// Entries keep 16-bit pixel offsets per group, with full indices for a group whose texels lie far
// apart in the texture: either way every used texel is there exactly once, at its own position.
TEST(TexelSurface, EveryUsedTexelIsOneEntryWhereverItsNeighboursLie)
{
    constexpr int size = 512;
    const auto surface = TexelSurface::Bake(*PaintMeshes::StackedQuads(), size, size);
    std::vector<int> seen(static_cast<std::size_t>(size) * size, 0);
    for (std::size_t i = 0; i < surface->UsedTexelCount(); ++i)
    {
        const std::uint32_t p = surface->PixelIndices()[i];
        ASSERT_LT(p, seen.size());
        ++seen[p];
        // Both islands map the unit square linearly: x follows u, y the island's fifth of v.
        const Vector3 at = surface->Positions()[i];
        const float u = (static_cast<float>(p % size) + 0.5f) / size;
        EXPECT_NEAR(at.x, u, 1.0f / size) << "entry " << i;
    }
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            ASSERT_EQ(seen[static_cast<std::size_t>(y) * size + x], surface->IsUsed(x, y) ? 1 : 0)
                << x << ", " << y;
    bool far = false;
    for (std::size_t g = 0; g * TexelSurface::BaseGroup < surface->UsedTexelCount(); ++g)
        far = far || (surface->PixelBases()[g] & TexelSurface::FarGroup) != 0;
    EXPECT_TRUE(far) << "the fixture should need full pixel indices somewhere";
}
