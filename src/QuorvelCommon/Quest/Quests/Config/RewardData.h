#pragma once

#include <cstdint>
#include <string>

namespace QuorvelCommon::Quest::Config
{

// A reward: a currency key ("coins", "keys") and an amount.
struct RewardData
{
    std::string Type;
    std::int32_t Amount = 0;
};

} // namespace QuorvelCommon::Quest::Config
