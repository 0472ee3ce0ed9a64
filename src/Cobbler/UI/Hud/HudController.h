/*
 * Links the coin model to the HUD view. Initialize draws the whole widget once, and from then on
 * each change only updates its number, until Dispose ends the subscription.
 */
#pragma once

#include "Cobbler/UI/Hud/HudModel.h"
#include "Cobbler/UI/Hud/HudView.h"
#include "Engine/Di/Ctor.h"
#include "Engine/Di/IDisposable.h"
#include "Engine/Di/IInitializable.h"

namespace UI::Hud
{

// Draws the coins once the Ui scene is up and follows every change.
class HudController : public Engine::Di::IInitializable, public Engine::Di::IDisposable
{
public:
    using Dependencies = Engine::Di::Ctor<HudView&, HudModel&>;
    HudController(HudView& view, HudModel& model) : view_(view), model_(model) {}

    void Initialize() override
    {
        // Subscribed before the first draw, so that no change can fall between the two.
        model_.UpdateResource.Add(this, &HudController::OnUpdateResource);
        view_.DrawResourceWidget(model_.GetWidgetData());
    }
    void Dispose() override { model_.UpdateResource.Remove(this, &HudController::OnUpdateResource); }

private:
    void OnUpdateResource(double newCount) { view_.UpdateResourceWidgetValue(newCount); }

    HudView& view_;
    HudModel& model_;
};

} // namespace UI::Hud
