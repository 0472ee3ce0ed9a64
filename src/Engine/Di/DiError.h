#pragma once

#include <stdexcept>
#include <string>

namespace Engine::Di
{

// A broken programming contract of the container: a missing or ambiguous binding, a circular
// dependency, a signal that was never declared. It propagates to the frame's error boundary.
class DiError : public std::runtime_error
{
public:
    explicit DiError(const std::string& message) : std::runtime_error(message) {}
};

} // namespace Engine::Di
