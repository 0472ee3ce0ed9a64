#include "Content/Painting/GameLayers.h"

#include "Engine/Core/LayerMask.h"

#include <stdexcept>
#include <string>

namespace Content
{

void GameLayers::Register()
{
    for (const char* name : {Touchable, FoamBody, WaterBody, PaintBody})
        Engine::LayerMask::RegisterLayer(name);
}

int GameLayers::Of(const char* name)
{
    const int layer = Engine::LayerMask::NameToLayer(name);
    if (layer < 0)
        throw std::logic_error(std::string("Layer '") + name + "' is not registered");
    return layer;
}

} // namespace Content
