#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Render/Texture2D.h"

#include <map>
#include <memory>
#include <string>

namespace Engine
{

enum class ShadingModel
{
    Lit,
    Unlit,
};

// Surface description shared by renderers. Renderers that need their own copy (so that
// changing one object's colour leaves the others alone) clone it.
class Material
{
public:
    std::string name;
    ShadingModel shading = ShadingModel::Lit;
    bool transparent = false;
    Color color = Color::White();
    std::shared_ptr<Texture2D> mainTexture;
    std::map<std::string, std::shared_ptr<Texture2D>> textures;
    std::map<std::string, float> floats;
    // Higher draws later inside its pass.
    int renderQueue = 0;
    // Draws back faces too (lit back faces are shaded from their own side).
    bool twoSided = false;

    std::shared_ptr<Material> Clone() const { return std::make_shared<Material>(*this); }
};

} // namespace Engine
