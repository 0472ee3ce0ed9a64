/*
 * Gives the HUD the widget data of one currency and raises the provider's change event again as
 * its own, so the controller needs to know only the model.
 */
#pragma once

#include "Cobbler/UI/Providers/ResourceWidgetDataProvider.h"
#include "Engine/Core/Event.h"
#include "Engine/Di/Ctor.h"

#include <memory>

namespace UI::Hud
{

// The HUD's coins: their widget data and every change of their amount.
class HudModel
{
public:
    static constexpr const char* CURRENCY = "coins";

    using Dependencies = Engine::Di::Ctor<std::shared_ptr<Providers::ResourceWidgetDataProvider>>;
    // The provider must not be null, as the constructor subscribes to it at once.
    explicit HudModel(std::shared_ptr<Providers::ResourceWidgetDataProvider> provider)
        : provider_(std::move(provider))
    {
        provider_->UpdateResource.Add([this](double count) { UpdateResource.Raise(count); });
    }
    // The handler above captures this, so a copy would get no updates: the provider would still
    // call the first model.
    HudModel(const HudModel&) = delete;
    HudModel& operator=(const HudModel&) = delete;

    Engine::Event<double> UpdateResource;

    Widget::ResourceWidgetData GetWidgetData() { return provider_->GetWidgetData(CURRENCY); }

private:
    std::shared_ptr<Providers::ResourceWidgetDataProvider> provider_;
};

} // namespace UI::Hud
