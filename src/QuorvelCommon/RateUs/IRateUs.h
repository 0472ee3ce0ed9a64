#pragma once

#include "Engine/Core/Event.h"

namespace QuorvelCommon::RateUs
{

// The platform's rating prompt.
class IRateUs
{
public:
    virtual ~IRateUs() = default;
    // Raised when the player has rated.
    Engine::Event<> OnRateApp;
    // Asks the platform prompt to run.
    virtual void MarkRated() = 0;

protected:
    IRateUs()
    {
        OnRateApp.Add([] {});
    }
};

} // namespace QuorvelCommon::RateUs
