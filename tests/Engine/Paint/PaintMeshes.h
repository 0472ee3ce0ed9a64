#pragma once

#include "Engine/Render/Mesh.h"

#include <cmath>
#include <memory>

namespace PaintMeshes
{

// A quad in the xy plane from (0, 0) to size, mapped linearly onto the UV rectangle
// [uvMin, uvMax]; so object x = (u - uvMin.x) / (uvMax.x - uvMin.x) * size.x.
inline std::shared_ptr<Engine::Mesh> Quad(Engine::Vector2 size, Engine::Vector2 uvMin = {0, 0},
                                          Engine::Vector2 uvMax = {1, 1})
{
    auto mesh = std::make_shared<Engine::Mesh>();
    mesh->name = "quad";
    mesh->vertices = {{0, 0, 0}, {size.x, 0, 0}, {0, size.y, 0}, {size.x, size.y, 0}};
    mesh->SetUv(0, {uvMin, {uvMax.x, uvMin.y}, {uvMin.x, uvMax.y}, uvMax});
    mesh->SetTriangles({0, 2, 1, 1, 2, 3});
    mesh->RecalculateNormals();
    mesh->RecalculateBounds();
    return mesh;
}

// Two unit quads on the same place in space, one mapped onto the bottom fifth of the texture and
// one onto the top fifth (as mirrored or stacked islands are): texels next to each other on the
// surface lie far apart in the texture.
inline std::shared_ptr<Engine::Mesh> StackedQuads()
{
    auto mesh = std::make_shared<Engine::Mesh>();
    mesh->name = "stacked quads";
    const std::vector<Engine::Vector3> corners = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}};
    mesh->vertices = corners;
    mesh->vertices.insert(mesh->vertices.end(), corners.begin(), corners.end());
    mesh->SetUv(0, {{0, 0}, {1, 0}, {0, 0.2f}, {1, 0.2f}, {0, 0.8f}, {1, 0.8f}, {0, 1}, {1, 1}});
    mesh->SetTriangles({0, 2, 1, 1, 2, 3, 4, 6, 5, 5, 6, 7});
    mesh->RecalculateNormals();
    mesh->RecalculateBounds();
    return mesh;
}

// A latitude-longitude sphere with a seam; the whole UV square is used. 2 x segments x rings
// triangles (the pole rows are thin triangles, as in any such sphere).
inline std::shared_ptr<Engine::Mesh> Sphere(float radius, int segments, int rings)
{
    auto mesh = std::make_shared<Engine::Mesh>();
    mesh->name = "sphere";
    std::vector<Engine::Vector2> uv;
    for (int r = 0; r <= rings; ++r)
        for (int s = 0; s <= segments; ++s)
        {
            const float v = static_cast<float>(r) / static_cast<float>(rings);
            const float u = static_cast<float>(s) / static_cast<float>(segments);
            const float theta = v * 3.14159265f;
            const float phi = u * 2.0f * 3.14159265f;
            const Engine::Vector3 n(std::sin(theta) * std::cos(phi), -std::cos(theta),
                                    std::sin(theta) * std::sin(phi));
            mesh->vertices.push_back(n * radius);
            mesh->normals.push_back(n);
            uv.emplace_back(u, v);
        }
    std::vector<std::uint32_t> indices;
    const auto at = [segments](int r, int s) { return static_cast<std::uint32_t>(r * (segments + 1) + s); };
    for (int r = 0; r < rings; ++r)
        for (int s = 0; s < segments; ++s)
        {
            indices.insert(indices.end(), {at(r, s), at(r + 1, s), at(r, s + 1)});
            indices.insert(indices.end(), {at(r, s + 1), at(r + 1, s), at(r + 1, s + 1)});
        }
    mesh->SetUv(0, uv);
    mesh->SetTriangles(std::move(indices));
    mesh->RecalculateBounds();
    return mesh;
}

} // namespace PaintMeshes
