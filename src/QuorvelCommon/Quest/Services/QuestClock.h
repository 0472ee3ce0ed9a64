#pragma once

#include <cstdint>
#include <optional>

namespace QuorvelCommon::Quest::Services
{

// The wall clock of the quest module in Unix seconds (UTC). Tests pin it; a debug driver may move it
// forward to see a refresh without waiting for it.
class QuestClock
{
public:
    std::int32_t Now() const;
    // Pins the clock at a time; Advance then moves it from there.
    void Set(std::int32_t unixSeconds) { pinned_ = unixSeconds; }
    void Advance(std::int32_t seconds) { offset_ += seconds; }

private:
    static std::int32_t SystemNow();

    std::optional<std::int32_t> pinned_;
    std::int64_t offset_ = 0;
};

} // namespace QuorvelCommon::Quest::Services
