#pragma once

#include <cstdint>
#include <functional>

namespace Engine
{

// Plays one short haptic of a kind: 0 selection, 1 success, 2 warning, 3 failure, 4 light impact,
// 5 medium impact, 6 heavy impact, 7 none. Without a haptic device the call is ignored.
class Haptics
{
public:
    using Player = std::function<void(std::int32_t kind)>;

    static void Play(std::int32_t kind);

    // Routes Play to a device (or to a test's recorder); returns the previous player.
    static Player SetPlayer(Player player);

    // Uses SDL's first haptic device that can rumble, when there is one; true when it was opened.
    static bool OpenSdlDevice();
    static void CloseSdlDevice();
};

} // namespace Engine
