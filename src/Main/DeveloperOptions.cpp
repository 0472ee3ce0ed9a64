/*
 * Takes the developer options out of the command line before the host's parser reads it, and
 * supplies their help text. Extract copies the arguments it does not know to a new list, in order,
 * and puts that list in place of the caller's only after the whole line was read without error.
 */
#include "DeveloperOptions.h"

#include <charconv>
#include <limits>

namespace
{
constexpr std::string_view SaveEvery = "--save-every";
} // namespace

bool DeveloperOptions::Extract(std::vector<std::string>& arguments, DeveloperOptions& options,
                               std::string& error)
{
    std::vector<std::string> rest;
    for (std::size_t i = 0; i < arguments.size(); ++i)
    {
        const std::string& argument = arguments[i];
        std::string value;
        // The value may be the next argument or follow an equals sign: "--save-every 300" and
        // "--save-every=300" both give 300.
        if (argument == SaveEvery)
        {
            if (i + 1 >= arguments.size())
            {
                error = "option '--save-every' needs a value";
                return false;
            }
            value = arguments[++i];
        }
        else if (argument.starts_with(std::string(SaveEvery) + "="))
            value = argument.substr(SaveEvery.size() + 1);
        else
        {
            rest.push_back(argument);
            continue;
        }
        int frames = 0;
        const auto [end, failure] = std::from_chars(value.data(), value.data() + value.size(), frames);
        // "12x" stops the parser before the end, an empty value or one beyond int sets failure,
        // and "0" falls below 1.
        if (failure != std::errc() || end != value.data() + value.size() || frames < 1)
        {
            error = "option '--save-every' needs a whole number of frames from 1 to " +
                    std::to_string(std::numeric_limits<int>::max()) + ", got '" + value + "'";
            return false;
        }
        options.saveEveryFrames = frames;
    }
    arguments = std::move(rest);
    return true;
}

std::string DeveloperOptions::Usage()
{
    return "\ndeveloper options:\n"
           "  --save-every N  save every N frames, counting up the inventory entry \"dev_save_count\"\n"
           "                  first (crash soaks; use a throw-away --data-dir)\n";
}
