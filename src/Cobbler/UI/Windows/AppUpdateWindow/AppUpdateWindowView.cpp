/*
 * Passes the update button's clicks to OnUpdate from Awake until OnDestroy; without an assigned
 * button the view raises nothing.
 */
#include "Cobbler/UI/Windows/AppUpdateWindow/AppUpdateWindowView.h"

#include "Engine/UI/Button.h"

namespace UI::Windows
{

void AppUpdateWindowView::Awake()
{
    if (updateButton)
        updateButton->OnClick.Add(this, &AppUpdateWindowView::OnUpdate);
}

void AppUpdateWindowView::OnDestroy()
{
    if (updateButton)
        updateButton->OnClick.Remove(this, &AppUpdateWindowView::OnUpdate);
}

} // namespace UI::Windows
