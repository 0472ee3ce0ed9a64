#pragma once

#include "Content/Models/ShoeModel.h"

namespace Content::Models
{

// The three shoe models, built once per call (cheap enough to build per spawn, small enough
// to keep). Our own designs:
class ShoeModels
{
public:
    // A chunky trainer: thick layered sole, lofted upper, laces, a torn seam on the lateral
    // quarter (for BalenciagaView).
    static ShoeModel ChunkyTrainer();
    // A low runner with a window in the heel of the sole; the sole hangs loose at the toe,
    // hinged at the heel (for NikeAirView).
    static ShoeModel LowRunner();
    // A high-top court shoe with an ankle strap (for AirJordanView).
    static ShoeModel HighTop();
};

} // namespace Content::Models
