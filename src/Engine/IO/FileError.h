#pragma once

#include <stdexcept>
#include <string>

namespace Engine::IO
{

// A file that exists but could not be read, or could not be written; the message names the file and
// the reason.
class FileError : public std::runtime_error
{
public:
    explicit FileError(const std::string& message) : std::runtime_error(message) {}
};

} // namespace Engine::IO
