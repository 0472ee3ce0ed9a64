#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Render/MeshFilter.h"

namespace VazeZavOzur::Geometry::Batcher::Scripts::MeshHelpers::Batching
{

// One sub-mesh of one source drawn with a given material.
struct MeshFilterData
{
    Engine::Ref<Engine::MeshFilter> Filter;
    int SubmeshIndex = 0;
};

} // namespace VazeZavOzur::Geometry::Batcher::Scripts::MeshHelpers::Batching
