#pragma once

#include <cstdint>

namespace QuorvelCommon::Shop::Data
{

// How a good is unlocked; a good's CategoryId is this value.
enum class ShopCategory : std::int32_t
{
    UnlockForCoins = 0,
    UnlockAsReward = 1,
    UnlockWithKeys = 2,
};

} // namespace QuorvelCommon::Shop::Data
