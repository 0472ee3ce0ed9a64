#pragma once

#include <stdexcept>
#include <string>

namespace Engine::IO
{

// JSON text that JsonReader refuses: not JSON, nested too deep, or holding a NUL byte.
class JsonError : public std::runtime_error
{
public:
    explicit JsonError(const std::string& message) : std::runtime_error(message) {}
};

} // namespace Engine::IO
