#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"

namespace UI::Windows
{

// The component at the root of every window view.
class BaseWindowView : public Engine::Component
{
public:
    // Activates the view and draws it in front of the other windows; a view still playing its
    // hide animation is taken back and pops in again.
    virtual void Show();
    // Plays the card's hide animation (PopAnimation), then deactivates the view. A view without
    // a card, or shown in this same frame (nothing of it has been seen), goes at once.
    virtual void Hide();
    // Hidden or on its way out.
    bool IsHiding() const { return hiding_; }

protected:
    // For the views' button and tap events: a view on its way out takes no more presses, so a
    // second tap during the hide cannot pay or navigate twice.
    void RaiseWhileShown(Engine::Event<>& event)
    {
        if (!hiding_)
            event.Raise();
    }

private:
    bool hiding_ = false;
    int shownFrame_ = -1;
};

} // namespace UI::Windows
