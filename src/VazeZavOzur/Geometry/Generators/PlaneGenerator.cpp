/*
 * Builds a grid of vertices on the XZ plane with upward normals and gives it to the object's mesh
 * filter. Generate derives the cell counts from the two sizes, lays out the vertices row by row,
 * optionally shifts them with GetRandomValue, and then joins neighbours by index. The vertex loop
 * and the triangle indices rely on the same row width of nx + 1, so they have to change together.
 */
#include "VazeZavOzur/Geometry/Generators/PlaneGenerator.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/NumberFormat.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Render/MeshFilter.h"
#include "VazeZavOzur/Extensions/Math/PerlinNoise.h"
#include "VazeZavOzur/Extensions/Math/Random.h"
#include "VazeZavOzur/Geometry/Data/SimpleMesh.h"

#include <algorithm>
#include <cmath>

namespace VazeZavOzur::Geometry::Generators
{

using Engine::Vector2;
using Engine::Vector3;

namespace
{
// A segment size of 0 would divide by zero in the cell count.
float NonZeroSegment(float v, const char* what)
{
    if (v != 0.0f)
        return v;
    Engine::Log::Error(std::string("PlaneGenerator: a ") + what + " of 0 is treated as 1");
    return 1.0f;
}

// A plane of no extent on one axis keeps its single row or column at UV 0 rather than 0 / 0.
float Fraction(float v, float extent)
{
    return extent != 0.0f ? v / extent : 0.0f;
}
} // namespace

void PlaneGenerator::OnValidate()
{
    if (size == Vector2(0.0f))
        size = Vector2(1.0f);
    if (segmentSize == Vector2(0.0f))
        segmentSize = Vector2(1.0f);
    Generate();
}

float PlaneGenerator::GetRandomValue(float x, float z) const
{
    if (usePerlinNoise)
        return Extensions::Math::PerlinNoise::Sample(perlinNoiseOffset + perlinNoiseScale * x,
                                                     perlinNoiseOffset + perlinNoiseScale * z);
    return Extensions::Math::Random::Value();
}

void PlaneGenerator::Generate()
{
    auto* filter = GetSceneObject().GetComponent<Engine::MeshFilter>();
    if (!filter)
    {
        Engine::Log::Error("PlaneGenerator on '" + GetSceneObject().Name() + "' has no mesh filter");
        return;
    }
    const Vector2 plane = size;
    const Vector2 cell(NonZeroSegment(segmentSize.x, "segment width"),
                       NonZeroSegment(segmentSize.y, "segment depth"));
    // Rounding up covers a remainder with a cut-off cell: width 2.5 with cells of 1 gives nx = 3
    // and columns at 0, 1, 2 and 2.5, the last one limited by the min below.
    const int nx = static_cast<int>(std::ceil(plane.x / cell.x));
    const int nz = static_cast<int>(std::ceil(plane.y / cell.y));

    Data::SimpleMesh mesh("Plane " + Engine::NumberFormat::Fixed(plane.x, 1) + "x" +
                          Engine::NumberFormat::Fixed(plane.y, 1));
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<Engine::Vector4> uvs;
    for (int j = 0; j <= nz; ++j)
    {
        for (int i = 0; i <= nx; ++i)
        {
            float x = std::min(plane.x, cell.x * static_cast<float>(i));
            float z = std::min(plane.y, cell.y * static_cast<float>(j));
            if (randomizeVertices)
            {
                // With flatEdge set, the side columns keep their x and the end rows keep their z.
                // A border vertex can therefore still slide along its edge, while the corners stay
                // fixed.
                if ((i > 0 && i < nx) || !flatEdge)
                    x += value * GetRandomValue(x, z) * cell.x;
                // x may already have been shifted, so this sample is taken at the moved x.
                if ((j > 0 && j < nz) || !flatEdge)
                    z += value * GetRandomValue(x, z) * cell.y;
            }
            // Centres the plane and reverses z: row 0 lies at +depth / 2 and the last row at
            // -depth / 2 before jitter.
            vertices.emplace_back(x - plane.x / 2.0f, 0.0f, -z + plane.y / 2.0f);
            normals.emplace_back(0.0f, 1.0f, 0.0f);
            uvs.emplace_back(Fraction(x, plane.x), Fraction(z, plane.y), 0.0f, 0.0f);
        }
    }
    std::vector<int> triangles;
    const int w = nx + 1;
    for (int i = 0; i < nx; ++i)
    {
        for (int j = 0; j < nz; ++j)
        {
            // h is the cell's first corner in the row-by-row order. With nx = 2, w is 3, and cell
            // i = 1, j = 0 gives triangles 1, 2, 4 and 2, 5, 4.
            const int h = i + j * w;
            triangles.insert(triangles.end(), {h, h + 1, h + w, h + 1, h + w + 1, h + w});
        }
    }
    mesh.AddTris(triangles, true);
    mesh.AddVertices(vertices);
    mesh.AddNormals(normals);
    mesh.AddUV(uvs, 0);
    filter->SetMesh(mesh.ToMesh());
}

} // namespace VazeZavOzur::Geometry::Generators
