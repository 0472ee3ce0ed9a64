#pragma once

#include "Engine/Core/Math.h"

#include <functional>

namespace VazeZavOzur::Textures::Renderer
{

// The stamping program of a texture renderer (a data asset): how a tinted stamp texel is blended into
// the target texel beneath it. The default lays the stamp over the target by the stamp's alpha.
class TextureRendererProps
{
public:
    using Blend = std::function<Engine::Color(const Engine::Color& target, const Engine::Color& stamp,
                                              const Engine::Color& tint)>;

    Blend BlitTexture = AlphaOver;

    static Engine::Color AlphaOver(const Engine::Color& target, const Engine::Color& stamp,
                                   const Engine::Color& tint);
};

} // namespace VazeZavOzur::Textures::Renderer
