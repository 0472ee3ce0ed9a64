#pragma once

namespace UI::Windows
{

// A window of the stack: a controller that shows and hides its view.
class IWindowController
{
public:
    virtual ~IWindowController() = default;
    virtual void ShowWindow() = 0;
    virtual void HideWindow() = 0;
};

} // namespace UI::Windows
