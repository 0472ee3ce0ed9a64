#pragma once

#include <nlohmann/json.hpp>

namespace QuorvelCommon::PlayerInput
{

// Tuning of the player input, from the settings asset "PlayerInputSettings".
class PlayerInputSettings
{
public:
    static constexpr const char* AssetName = "PlayerInputSettings";

    // Smallest movement per frame, as a fraction of the screen, that counts as a drag.
    float MoveThreshold() const { return moveThreshold; }
    // Seconds without a drag after which a still finger counts as holding.
    float HoldDelay() const { return holdDelay; }

    float moveThreshold = 0.01f;
    float holdDelay = 0.2f;
};

// Members the asset lacks keep their defaults; a negative value is refused with an error.
void from_json(const nlohmann::ordered_json& json, PlayerInputSettings& settings);

} // namespace QuorvelCommon::PlayerInput
