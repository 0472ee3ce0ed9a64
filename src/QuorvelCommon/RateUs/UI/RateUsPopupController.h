#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Di/Ctor.h"
#include "Engine/Di/IDisposable.h"
#include "Engine/Di/IInitializable.h"
#include "QuorvelCommon/RateUs/UI/RateUsPopupModel.h"
#include "QuorvelCommon/RateUs/UI/RateUsPopupView.h"

namespace QuorvelCommon::RateUs::UI
{

// A rating of MinRateValue stars or more counts: OnRateApp, then the store page opens. Any
// answer closes the popup.
class RateUsPopupController : public Engine::Di::IInitializable, public Engine::Di::IDisposable
{
public:
    static constexpr int MinRateValue = 4;

    using Dependencies = Engine::Di::Ctor<RateUsPopupModel&, RateUsPopupView&>;
    RateUsPopupController(RateUsPopupModel& model, RateUsPopupView& view);

    Engine::Event<> OnRateApp;

    void Initialize() override;
    void Dispose() override;
    void ShowWindow();

private:
    void OnRateButtonClick(int rate);
    void OnLaterButtonClick();
    RateUsPopupView* View() const { return view_.Get(); }

    RateUsPopupModel& model_;
    Engine::Ref<RateUsPopupView> view_;
};

} // namespace QuorvelCommon::RateUs::UI
