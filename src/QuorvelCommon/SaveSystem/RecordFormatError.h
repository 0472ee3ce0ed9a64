#pragma once

#include <stdexcept>
#include <string>

namespace QuorvelCommon::SaveSystem
{

// A record text that is not JSON or does not have the shape of the record it is read into.
class RecordFormatError : public std::runtime_error
{
public:
    explicit RecordFormatError(const std::string& message) : std::runtime_error(message) {}
};

} // namespace QuorvelCommon::SaveSystem
