/*
 * Builds a ring of identical quads and hands it to a mesh filter. UpdateMesh makes the template
 * quad once, computes a matrix for each step round the circle, and has AddSegment append a copy.
 * The corners of all copies stay around the origin and coincide; only UV set 1 tells the quads
 * apart, so a shader that ignores it draws them on top of each other.
 */
#include "VazeZavOzur/Geometry/Generators/GasFireGenerator.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Render/MeshFilter.h"
#include "Engine/Render/MeshRenderer.h"
#include "VazeZavOzur/Geometry/Data/SimpleMesh.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace VazeZavOzur::Geometry::Generators
{

using Engine::Vector3;
using Engine::Vector4;

void GasFireGenerator::Reset()
{
    meshFilter = GetSceneObject().GetComponent<Engine::MeshFilter>();
    meshRenderer = GetSceneObject().GetComponent<Engine::MeshRenderer>();
}

Data::SimpleMesh GasFireGenerator::Segment()
{
    Data::SimpleMesh quad("");
    const int triangles[] = {0, 2, 1, 0, 3, 2};
    const Vector3 vertices[] = {{-0.5f, 1, 0}, {-0.5f, 0, 0}, {0.5f, 0, 0}, {0.5f, 1, 0}};
    const Vector3 normals[] = {{0, 0, 1}, {0, 0, 1}, {0, 0, 1}, {0, 0, 1}};
    const Vector4 uvs[] = {{0, 1, 0, 0}, {0, 0, 0, 0}, {1, 0, 0, 0}, {1, 1, 0, 0}};
    quad.AddTris(triangles, false);
    quad.AddVertices(vertices);
    quad.AddNormals(normals);
    quad.AddUV(uvs, 0);
    return quad;
}

void GasFireGenerator::AddSegment(Data::SimpleMesh& mesh, const Data::SimpleMesh& segment,
                                  const Engine::Matrix4x4& matrix, const Vector3& size)
{
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<Vector4> places;
    // Transforming the origin leaves just the matrix's translation, so its scale has no effect
    // here: a ring position of (0, 0, 1) gives (0, 0, 1, 1).
    const Vector4 place = matrix * Vector4(0.0f, 0.0f, 0.0f, 1.0f);
    for (std::size_t i = 0; i < segment.Vertices().size(); ++i)
    {
        vertices.push_back(segment.Vertices()[i] * size);
        normals.push_back(Vector3(matrix * Vector4(segment.Normals()[i], 0.0f)));
        places.push_back(place);
    }
    // Triangles go in before vertices so that they are offset by the earlier segments alone; the
    // second quad's indices start at 4.
    mesh.AddTris(segment.Tris(), false);
    mesh.AddVertices(vertices);
    mesh.AddNormals(normals);
    // Channel 0 has to be filled before channel 1, which AddUV would otherwise refuse to open.
    mesh.AddUV(segment.GetUV(0), 0);
    mesh.AddUV(places, 1);
}

void GasFireGenerator::UpdateMesh()
{
    if (!meshFilter)
    {
        Engine::Log::Error("GasFireGenerator on '" + GetSceneObject().Name() + "' has no mesh filter");
        return;
    }
    const Data::SimpleMesh quad = Segment();
    const Vector3 scale(size.x, size.y, 0.0f);
    Data::SimpleMesh mesh("");
    for (int i = 0; i < segments; ++i)
    {
        // With 5 segments the steps are 72 degrees, starting on +z. The last one is 288, so no
        // quad repeats the first.
        const float angle =
            static_cast<float>(i) / static_cast<float>(segments) * 360.0f * Engine::Math::Deg2Rad;
        const Vector3 position = Vector3(std::sin(angle), 0.0f, std::cos(angle)) * radius;
        const Engine::Matrix4x4 matrix = glm::scale(glm::translate(Engine::Matrix4x4(1.0f), position), scale);
        AddSegment(mesh, quad, matrix, scale);
    }
    meshFilter->SetMesh(mesh.ToMesh());
}

} // namespace VazeZavOzur::Geometry::Generators
