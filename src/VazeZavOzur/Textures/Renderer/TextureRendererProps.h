#pragma once

#include "Engine/Core/Math.h"

#include <functional>
#include <nlohmann/json.hpp>

namespace VazeZavOzur::Textures::Renderer
{

// The stamping program of a texture renderer (a data asset): how a tinted stamp texel is blended into
// the target texel beneath it. The default lays the stamp over the target by the stamp's alpha.
class TextureRendererProps
{
public:
    // The asset under assets/settings and the editor's create-menu entry for it.
    static constexpr const char* AssetName = "TextureRendererProps";
    static constexpr const char* MenuName = "Quorvel/Tech Art/Texture Renderer Props";

    using Blend = std::function<Engine::Color(const Engine::Color& target, const Engine::Color& stamp,
                                              const Engine::Color& tint)>;

    Blend BlitTexture = AlphaOver;

    static Engine::Color AlphaOver(const Engine::Color& target, const Engine::Color& stamp,
                                   const Engine::Color& tint);
};

// "BlitTexture" names the stamping program ("AlphaOver"); an unknown name throws, naming it.
void from_json(const nlohmann::ordered_json& json, TextureRendererProps& props);

} // namespace VazeZavOzur::Textures::Renderer
