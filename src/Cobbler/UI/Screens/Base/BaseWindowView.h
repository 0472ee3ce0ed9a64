#pragma once

#include "Engine/Core/Component.h"

namespace UI::Windows
{

// The component at the root of every window view.
class BaseWindowView : public Engine::Component
{
public:
    // Activates the view and draws it in front of the other windows.
    virtual void Show();
    virtual void Hide();
};

} // namespace UI::Windows
