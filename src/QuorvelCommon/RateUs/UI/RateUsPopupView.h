#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Sprite.h"

#include <memory>
#include <vector>

namespace QuorvelCommon::RateUs::UI
{

// The star popup: a row of star buttons, a rate button and a later button.
class RateUsPopupView : public Engine::Component
{
public:
    // Authored on the popup; starsImage has one image per star button, in the same order.
    Engine::Ref<Engine::UI::Button> laterButton;
    Engine::Ref<Engine::UI::Button> rateButton;
    std::vector<Engine::Ref<Engine::UI::Button>> starsButton;
    std::vector<Engine::Ref<Engine::UI::Image>> starsImage;
    std::shared_ptr<Engine::UI::Sprite> fullStarSprite;
    std::shared_ptr<Engine::UI::Sprite> unfullStarSprite;

    RateUsPopupView();

    Engine::Event<> OnLaterButtonClick;
    // The chosen star count; 0 when no star was tapped.
    Engine::Event<int> OnRateButtonClick;

    // Wires the buttons and empties the stars; runs once, when the popup is first woken or
    // shown, whichever comes first.
    void Awake() override { Wire(); }
    // Star `index` (from 0) and those before it full, the rest empty.
    void ChangeStar(int index);
    void Show();
    void Hide();

    int CurrentRate() const { return currentRate; }

private:
    void Wire();

    int currentRate = 0;
    bool wired_ = false;
};

} // namespace QuorvelCommon::RateUs::UI
