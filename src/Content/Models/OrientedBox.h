#pragma once

#include "Engine/Core/Math.h"

namespace Content::Models
{

// A box turned by `eulerAngles` (degrees) about its centre, in model space: the shape of a
// collider over an area of the model.
struct OrientedBox
{
    Engine::Vector3 center{0.0f};
    Engine::Vector3 size{0.0f};
    Engine::Vector3 eulerAngles{0.0f};
};

} // namespace Content::Models
