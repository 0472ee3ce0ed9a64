#pragma once

namespace UI::MainScreen
{

// Lives with the Ui scene; not saved.
struct MainScreenWindowModel
{
    bool IsSettingsPanelOpen = false;
};

} // namespace UI::MainScreen
