/*
 * Blends a tinted stamp texel over a target texel, and selects that blend by name when the
 * settings are read from JSON.
 */
#include "VazeZavOzur/Textures/Renderer/TextureRendererProps.h"

#include <stdexcept>

namespace VazeZavOzur::Textures::Renderer
{

Engine::Color TextureRendererProps::AlphaOver(const Engine::Color& target, const Engine::Color& stamp,
                                              const Engine::Color& tint)
{
    // Stamp alpha 0.5 and tint alpha 0.5 give 0.25, so red 0 under a tinted red of 1 becomes 0.25,
    // and a target alpha of 0.2 rises to 0.4.
    const float alpha = stamp.a * tint.a;
    const auto over = [alpha](float below, float above) { return below + (above - below) * alpha; };
    return {over(target.r, stamp.r * tint.r), over(target.g, stamp.g * tint.g),
            over(target.b, stamp.b * tint.b), target.a + (1.0f - target.a) * alpha};
}

void from_json(const nlohmann::ordered_json& json, TextureRendererProps& props)
{
    // A missing key leaves the current blend in place.
    if (!json.contains("BlitTexture"))
        return;
    const std::string program = json.at("BlitTexture").get<std::string>();
    if (program != "AlphaOver")
        throw std::runtime_error("unknown stamping program \"" + program + "\"");
    props.BlitTexture = TextureRendererProps::AlphaOver;
}

} // namespace VazeZavOzur::Textures::Renderer
