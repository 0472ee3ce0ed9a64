#pragma once

namespace Content
{

// The physics and painting layers of the Game scene: "Touchable" holds the tear's colliders,
// and each colouring tool paints only the body on its own layer.
struct GameLayers
{
    static constexpr const char* Touchable = "Touchable";
    static constexpr const char* FoamBody = "FoamBody";
    static constexpr const char* WaterBody = "WaterBody";
    static constexpr const char* PaintBody = "PaintBody";

    // Registers the names (again harmlessly); called by the content registration.
    static void Register();
    // The layer number of a name registered above.
    static int Of(const char* name);
};

} // namespace Content
