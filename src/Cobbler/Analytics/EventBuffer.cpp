/*
 * Stores a copy, so the caller's parameters may die afterwards; null becomes an empty set.
 */
#include "Cobbler/Analytics/EventBuffer.h"

namespace Analytics
{

void EventBuffer::Add(const std::string& eventName, const EventParameters* parameters)
{
    buffer_.push_back({eventName, parameters ? *parameters : EventParameters()});
}

} // namespace Analytics
