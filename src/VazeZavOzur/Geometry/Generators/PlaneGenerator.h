#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"

namespace VazeZavOzur::Geometry::Generators
{

// A subdivided plane on the XZ plane, centred on the origin, with optional jitter of its vertices.
class PlaneGenerator : public Engine::Component
{
public:
    Engine::Vector2 size{1.0f, 1.0f};        // width along x, depth along z
    Engine::Vector2 segmentSize{1.0f, 1.0f}; // cell width and depth
    bool randomizeVertices = false;
    bool flatEdge = false; // keep border vertices unjittered
    float value = 0.0f;    // jitter strength in cells
    bool usePerlinNoise = false;
    float perlinNoiseScale = 1.0f;
    float perlinNoiseOffset = 0.0f;

    // The editor's reaction to edited settings: a size or segment size of exactly (0, 0) becomes (1, 1),
    // then the mesh is rebuilt.
    void OnValidate();
    // Builds the plane and gives it to the object's mesh filter. A zero segment size on one axis is treated
    // as 1 on that axis (with an error), so no cell count divides by zero; a zero size on one axis gives a
    // single row or column of vertices, without triangles, at UV 0 on that axis.
    void Generate();
    // Perlin noise at (offset + scale x, offset + scale z), or a uniform random value; both in 0..1.
    float GetRandomValue(float x, float z) const;
};

} // namespace VazeZavOzur::Geometry::Generators
