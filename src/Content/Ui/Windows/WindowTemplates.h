#pragma once

#include <memory>

namespace UI::Windows
{
class WindowsViewContainer;
}

namespace Content::Ui
{

// The window views of the Ui scene as templates, one per view type.
struct WindowTemplates
{
    static void Register();
    // The views' registry the window system reads.
    static std::shared_ptr<UI::Windows::WindowsViewContainer> ViewContainer();
};

} // namespace Content::Ui
