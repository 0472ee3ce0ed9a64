#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Tweening/Tween.h"

namespace UI::Windows
{

// A window's card: it grows into place each time the window is shown and shrinks away when the
// window hides (BaseWindowView deactivates the window once the shrink is done).
class PopAnimation : public Engine::Component
{
public:
    static constexpr float FromScale = 0.82f;
    static constexpr float ShowSeconds = 0.22f;
    static constexpr float HideSeconds = 0.16f;

    void OnEnable() override;
    // Starts the shrink; the tween completes when the card is gone.
    Engine::Tweening::Tween PlayHide();
};

} // namespace UI::Windows
