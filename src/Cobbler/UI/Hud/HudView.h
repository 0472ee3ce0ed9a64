#pragma once

#include "Cobbler/UI/Widget/ResourceWidgetView.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"

namespace UI::Hud
{

// The always-present overlay of the Ui scene: the coin counter.
class HudView : public Engine::Component
{
public:
    Engine::Ref<Widget::ResourceWidgetView> resourceWidgetView;

    void DrawResourceWidget(const Widget::ResourceWidgetData& data)
    {
        if (resourceWidgetView)
            resourceWidgetView->Draw(data);
    }
    void UpdateResourceWidgetValue(double count)
    {
        if (resourceWidgetView)
            resourceWidgetView->UpdateView(count);
    }
};

} // namespace UI::Hud
