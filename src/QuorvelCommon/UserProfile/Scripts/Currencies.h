#pragma once

namespace QuorvelCommon::UserProfile::Scripts
{

// Currency keys. "coins" and "keys" are wallet entries; "reward" is no wallet entry but the currency
// type of shop items unlocked by watching a rewarded advertisement.
struct Currencies
{
    static constexpr const char* COINS = "coins";
    static constexpr const char* KEYS = "keys";
    static constexpr const char* REWARD = "reward";
};

} // namespace QuorvelCommon::UserProfile::Scripts
