/*
 * Holds the model and the service by reference and the view through a Ref that is checked before
 * each use. Initialize subscribes and Dispose removes the same handlers, so a handler added in one
 * must be removed in the other.
 */
#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Di/Ctor.h"
#include "Engine/Di/IDisposable.h"
#include "Engine/Di/IInitializable.h"
#include "QuorvelCommon/RateUs/Example/ExampleRateUsModel.h"
#include "QuorvelCommon/RateUs/Example/ExampleRateUsView.h"
#include "QuorvelCommon/RateUs/RateUsService.h"

namespace QuorvelCommon::RateUs::Example
{

class ExampleRateUsController : public Engine::Di::IInitializable, public Engine::Di::IDisposable
{
public:
    using Dependencies = Engine::Di::Ctor<ExampleRateUsModel&, ExampleRateUsView&, RateUsService&>;
    ExampleRateUsController(ExampleRateUsModel& model, ExampleRateUsView& view, RateUsService& service)
        : model_(model), view_(&view), service_(service)
    {
    }

    void Initialize() override;
    void Dispose() override;

private:
    // The service decides: a click shows nothing once the player has rated or while the level is
    // below the threshold.
    void OnShowRate() { service_.ShowRateWindow(); }
    // No redraw here; the text follows through the OnLevelChanged event that RaiseLevel raises.
    void OnLevelUp() { model_.RaiseLevel(); }
    void OnLevelChanged(int level);

    ExampleRateUsModel& model_;
    Engine::Ref<ExampleRateUsView> view_;
    RateUsService& service_;
};

} // namespace QuorvelCommon::RateUs::Example
