#pragma once

#include "Cobbler/Analytics/HolderItem.h"

#include <vector>

namespace Analytics
{

// Events in arrival order, held by one adapter until its service is ready.
class EventBuffer
{
public:
    void Add(const std::string& eventName, const EventParameters* parameters);
    void ClearBuffer() { buffer_.clear(); }
    const std::vector<HolderItem>& Buffer() const { return buffer_; }

private:
    std::vector<HolderItem> buffer_;
};

} // namespace Analytics
