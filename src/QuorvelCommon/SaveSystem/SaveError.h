#pragma once

#include <stdexcept>
#include <string>

namespace QuorvelCommon::SaveSystem
{

// A Save() in which at least one record could not be written; the message names every such file and
// its reason. The records in memory are unchanged and the next Save() writes them all again.
class SaveError : public std::runtime_error
{
public:
    explicit SaveError(const std::string& message) : std::runtime_error(message) {}
};

} // namespace QuorvelCommon::SaveSystem
