#pragma once

#include <string>
#include <vector>

// Options of the game itself, for developers; the host's command line never sees them.
struct DeveloperOptions
{
    // Save every N frames (0: only on focus loss and at exit, as players get). Each such save first
    // counts up the inventory entry "dev_save_count", so crash soaks can tell the saves apart; meant
    // for throw-away data folders only.
    int saveEveryFrames = 0;

    // Takes the developer options out of the arguments. False with the reason in error when one is
    // malformed.
    static bool Extract(std::vector<std::string>& arguments, DeveloperOptions& options, std::string& error);
    static std::string Usage();
};
