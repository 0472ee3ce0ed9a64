#pragma once

#include <string>

namespace Core::Signals
{

// Shows or hides the game screen's tip label; a new one is made for every firing.
struct ShowTipSignal
{
    bool Show = false;
    std::string Message;
};

} // namespace Core::Signals
