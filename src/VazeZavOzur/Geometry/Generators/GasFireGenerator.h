#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"

namespace Engine
{
class MeshFilter;
class MeshRenderer;
} // namespace Engine

namespace VazeZavOzur::Geometry::Data
{
class SimpleMesh;
}

namespace VazeZavOzur::Geometry::Generators
{

// A ring of upright quads for a gas flame. Each quad keeps its corner offsets around its own base; its
// place on the ring goes into UV set 1, from which the flame shader places and faces it.
class GasFireGenerator : public Engine::Component
{
public:
    int segments = 5;
    float radius = 1.0f;
    Engine::Vector2 size{1.0f, 1.0f};
    Engine::Ref<Engine::MeshFilter> meshFilter;
    Engine::Ref<Engine::MeshRenderer> meshRenderer;

    // The editor's reset: picks up the object's own mesh filter and renderer.
    void Reset();
    // The editor's reaction to edited settings.
    void OnValidate() { UpdateMesh(); }
    // Builds the ring into meshFilter; a segment count of 0 or less gives an empty mesh.
    void UpdateMesh();

    // The unit quad: base on y = 0, one unit tall, facing +z.
    static Data::SimpleMesh Segment();
    // Appends one copy of `segment`: corners scaled by `size`, normals turned by `matrix` as directions,
    // and UV set 1 holding matrix x (0, 0, 0, 1) for every corner.
    static void AddSegment(Data::SimpleMesh& mesh, const Data::SimpleMesh& segment,
                           const Engine::Matrix4x4& matrix, const Engine::Vector3& size);
};

} // namespace VazeZavOzur::Geometry::Generators
