#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/PointerHandlers.h"

namespace Engine::UI
{

class Graphic;

// The tints a control gives its target graphic.
struct ColorBlock
{
    Color normalColor{1, 1, 1, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float fadeDuration = 0.1f; // seconds; 0 changes at once
};

// Base of the controls: an interactable flag and pressed and disabled looks shown as a tint on
// the target graphic (the graphic on the same object unless set). The pressed look holds while
// the pressing finger stays over the control. A control takes the pointer events it receives,
// interactable or not, so a press on a disabled button does not reach what lies behind it.
class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler
{
public:
    ColorBlock colors;

    bool IsInteractable() const { return interactable_; }
    void SetInteractable(bool interactable);
    bool IsPressed() const { return pressed_; }

    Graphic* TargetGraphic() const { return targetGraphic_.Get(); }
    void SetTargetGraphic(Graphic* graphic);

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

protected:
    // The tint the current state asks for.
    Color StateColor() const;
    void ApplyLook(bool instant);

private:
    bool interactable_ = true;
    bool pressed_ = false;
    int pressingPointer_ = 0;
    Ref<Graphic> targetGraphic_;
    bool targetSet_ = false;
    Color fadeFrom_{1, 1, 1, 1};
    Color fadeTo_{1, 1, 1, 1};
    float fadeTime_ = 0.0f;
};

} // namespace Engine::UI
