#pragma once

namespace Content::Ui
{

// The HUD's atlas "Hud": the currency icons by the names the HUD asks for ("coins_icon"),
// drawn in code by the engine.
struct HudAtlas
{
    static constexpr const char* Name = "Hud";
    static void Register();
};

} // namespace Content::Ui
