#include "Cobbler/Analytics/EventFlusher.h"

#include "Cobbler/Analytics/EventBuffer.h"
#include "Cobbler/Analytics/IAnalyticsNetwork.h"

namespace Analytics
{

void EventFlusher::FlushEvents(EventBuffer& buffer, IAnalyticsNetwork& network)
{
    // Taken out first: a network that is still not ready adds the events back to the same buffer.
    std::vector<HolderItem> held = buffer.Buffer();
    buffer.ClearBuffer();
    for (auto& item : held)
        network.Track(item.EventName, &item.Parameters);
}

} // namespace Analytics
