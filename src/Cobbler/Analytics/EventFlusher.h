#pragma once

namespace Analytics
{

class EventBuffer;
class IAnalyticsNetwork;

class EventFlusher
{
public:
    // Tracks every held event with the network, in order, then empties the buffer.
    void FlushEvents(EventBuffer& buffer, IAnalyticsNetwork& network);
};

} // namespace Analytics
