#pragma once

#include "Engine/Host/LaunchOptions.h"

#include <string>
#include <vector>

namespace Engine::Host
{

// Parses the command line into launch options. Options take their value as the next argument
// or after '='; a later repetition wins. Anything unknown, a missing or malformed value and
// contradicting options are errors that name the argument.
class CommandLine
{
public:
    enum class Outcome
    {
        Run,
        Help,
        Error,
    };

    struct Result
    {
        Outcome outcome = Outcome::Run;
        LaunchOptions options;
        std::string error;
    };

    // Arguments without the program name.
    static Result Parse(const std::vector<std::string>& arguments);
    static std::string Usage();
};

} // namespace Engine::Host
