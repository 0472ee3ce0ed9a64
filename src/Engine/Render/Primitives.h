#pragma once

#include "Engine/Render/Mesh.h"

#include <memory>

namespace Engine::Primitives
{

// Procedural meshes with normals and texture coordinates (channel 0), centred on the origin,
// front faces clockwise seen from outside like every mesh of the left-handed world.
std::shared_ptr<Mesh> Cube(float size = 1.0f);
std::shared_ptr<Mesh> Sphere(float radius = 0.5f, int segments = 32, int rings = 16);
// In the xz plane, facing +y.
std::shared_ptr<Mesh> Plane(float width = 10.0f, float depth = 10.0f, int subdivisions = 1);
// Along y, with caps.
std::shared_ptr<Mesh> Cylinder(float radius = 0.5f, float height = 2.0f, int segments = 32);
// Around y.
std::shared_ptr<Mesh> Torus(float majorRadius = 0.5f, float minorRadius = 0.2f, int segments = 32,
                            int sides = 16);

} // namespace Engine::Primitives
