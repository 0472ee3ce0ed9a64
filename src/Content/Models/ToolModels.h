#pragma once

#include "Content/Models/ToolModel.h"

namespace Content::Models
{

// The repair tools, each about as big as a shoe is long divided by three to five, lying along
// their own -y (the tip at the bottom, the handle up) unless said otherwise.
class ToolModels
{
public:
    // Starts building the tools on a worker; the first call of each builder takes its tool from
    // there, later calls a copy sharing its mesh (see Prefetched).
    static void Prefetch();
    // A curved upholstery needle with a length of thread hanging from its eye.
    static ToolModel Needle();
    // A hot-glue gun: grip, trigger, barrel and nozzle; the nozzle points along -y.
    static ToolModel GlueGun();
    // A spray can with a cap and a colour band (colourMaterial); the nozzle sprays along +z.
    static ToolModel SprayCan();
    // A foam bottle with a sponge head; the sponge face looks along -y.
    static ToolModel FoamTool();
    // A hose nozzle; water leaves along +z.
    static ToolModel WaterNozzle();
    // The glowing hint: a soft ring lying in the xz plane with a down arrow above it (unlit,
    // transparent, meant to be seen over the shoe).
    static ToolModel HintMarker();
};

} // namespace Content::Models
