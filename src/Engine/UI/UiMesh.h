#pragma once

#include "Engine/Render/UiDrawList.h"

#include <cstdint>
#include <vector>

namespace Engine::UI
{

// The triangles of one graphic, in the graphic's local units (origin at its pivot).
struct UiMesh
{
    std::vector<UiVertex> vertices;
    std::vector<std::uint32_t> indices;

    void Clear()
    {
        vertices.clear();
        indices.clear();
    }
    bool Empty() const { return indices.empty(); }

    std::uint32_t AddVertex(Vector2 position, Vector2 uv, Color32 color)
    {
        vertices.push_back({position, uv, color});
        return static_cast<std::uint32_t>(vertices.size() - 1);
    }
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c)
    {
        indices.insert(indices.end(), {a, b, c});
    }
    // An axis-aligned quad; uv runs from uvMin at min to uvMax at max.
    void AddQuad(Vector2 min, Vector2 max, Vector2 uvMin, Vector2 uvMax, Color32 color)
    {
        const std::uint32_t a = AddVertex(min, uvMin, color);
        AddVertex({max.x, min.y}, {uvMax.x, uvMin.y}, color);
        AddVertex(max, uvMax, color);
        AddVertex({min.x, max.y}, {uvMin.x, uvMax.y}, color);
        AddTriangle(a, a + 1, a + 2);
        AddTriangle(a, a + 2, a + 3);
    }
};

} // namespace Engine::UI
