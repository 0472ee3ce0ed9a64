/*
 * Sends haptic kinds to one replaceable player function shared by the whole process. Opening an
 * SDL device installs a player that turns a kind into a rumble; closing it removes the player and
 * then the device. The player and device live in function-local statics, so they are ready
 * whenever they are first used.
 */
#include "Engine/Haptics/Haptics.h"

#include "Engine/Core/Log.h"

#include <SDL.h>
#include <iterator>
#include <string>
#include <utility>

namespace Engine
{
namespace
{
Haptics::Player& CurrentPlayer()
{
    static Haptics::Player player;
    return player;
}

// Returns a reference to the pointer, so opening and closing can assign through it; null means no
// device is open.
SDL_Haptic*& Device()
{
    static SDL_Haptic* device = nullptr;
    return device;
}

struct Rumble
{
    float strength;
    Uint32 milliseconds;
};

// Rumble pulses that feel like the kinds on a phone: impacts by weight, notices a little longer.
bool RumbleOf(std::int32_t kind, Rumble& rumble)
{
    static constexpr Rumble Kinds[] = {
        {0.15f, 10}, // selection
        {0.5f, 40},  // success
        {0.6f, 60},  // warning
        {0.8f, 80},  // failure
        {0.3f, 15},  // light impact
        {0.55f, 20}, // medium impact
        {0.9f, 25},  // heavy impact
    };
    // Kinds outside the table, such as 7 for none, leave `rumble` untouched and play nothing.
    if (kind < 0 || kind >= static_cast<std::int32_t>(std::size(Kinds)))
        return false;
    rumble = Kinds[kind];
    return true;
}
} // namespace

// The check matters because calling an empty std::function throws.
void Haptics::Play(std::int32_t kind)
{
    if (const auto& player = CurrentPlayer())
        player(kind);
}

Haptics::Player Haptics::SetPlayer(Player player)
{
    return std::exchange(CurrentPlayer(), std::move(player));
}

// A repeated call returns true at once and leaves the current player as it is.
bool Haptics::OpenSdlDevice()
{
    if (Device() != nullptr)
        return true;
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0)
        return false;
    for (int i = 0; i < SDL_NumHaptics(); ++i)
    {
        SDL_Haptic* device = SDL_HapticOpen(i);
        if (device == nullptr)
            continue;
        if (SDL_HapticRumbleSupported(device) == SDL_TRUE && SDL_HapticRumbleInit(device) == 0)
        {
            Device() = device;
            SetPlayer(
                [](std::int32_t kind)
                {
                    Rumble rumble{};
                    if (Device() != nullptr && RumbleOf(kind, rumble))
                        SDL_HapticRumblePlay(Device(), rumble.strength, rumble.milliseconds);
                });
            Log::Info(std::string("Haptics: using ") +
                      (SDL_HapticName(i) ? SDL_HapticName(i) : "a haptic device"));
            return true;
        }
        SDL_HapticClose(device);
    }
    // Balances the init above when no device could be used; SDL counts these per subsystem.
    SDL_QuitSubSystem(SDL_INIT_HAPTIC);
    return false;
}

void Haptics::CloseSdlDevice()
{
    if (Device() == nullptr)
        return;
    // Removed before the device closes, so that Play no longer reaches it.
    SetPlayer(nullptr);
    SDL_HapticClose(Device());
    Device() = nullptr;
    SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

} // namespace Engine
