/*
 * Composes whole window parts out of UiKit's rectangles, panels and labels, adding the behaviour
 * of buttons, toggles and animations. Layering rests on creation order, since later siblings draw
 * over earlier ones: shadow before face, lip before button, off knob before on fill. Decorative
 * pieces are taken out of raycasts so that presses land on the graphic meant to receive them.
 */
#include "Content/Ui/Windows/WindowKit.h"

#include "Cobbler/UI/Screens/Base/PopAnimation.h"
#include "Content/Ui/UiKit.h"
#include "Content/Ui/Windows/PressFeedback.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/Toggle.h"

namespace Content::Ui
{
namespace
{
// Scales the colour channels and keeps alpha; a red of 0.5 at 0.72 becomes 0.36. Nothing is
// clamped, so `by` should stay within 0 to 1.
Engine::Color Darker(Engine::Color c, float by)
{
    return {c.r * by, c.g * by, c.b * by, c.a};
}
} // namespace

Engine::SceneObject& WindowKit::Root(const std::string& name, Engine::Transform* parent)
{
    Engine::SceneObject& root = *Engine::SceneObject::CreateUi(name, parent);
    root.GetRectTransform()->StretchToParent();
    return root;
}

Engine::UI::Image& WindowKit::Dim(Engine::Transform& root)
{
    Engine::RectTransform& rect = UiKit::Stretched("Dim", root);
    // On a stretched rectangle sizeDelta is added to the parent's size, so this reaches 300 units
    // past each side when the pivot is central.
    rect.sizeDelta = {600.0f, 600.0f};
    return UiKit::Panel(rect, {0.12f, 0.08f, 0.06f, 0.62f});
}

Engine::RectTransform& WindowKit::Card(Engine::Transform& parent, Engine::Vector2 size,
                                       Engine::Vector2 offset)
{
    Engine::RectTransform& holder = UiKit::Anchored("Card", parent, {0.5f, 0.5f}, offset, size);
    // Sits on the holder, the parent of both shadow and face, so the two animate as one.
    holder.GetSceneObject().AddComponent<UI::Windows::PopAnimation>();
    Engine::RectTransform& shadow = UiKit::Stretched("Shadow", holder);
    shadow.sizeDelta = {70.0f, 70.0f};
    // The 70 extra units put 35 on each side; moving down by 14 leaves 21 showing above the card
    // and 49 below.
    shadow.anchoredPosition = {0.0f, -14.0f};
    UiKit::Panel(shadow, {0.0f, 0.0f, 0.0f, 0.35f}, "soft_shadow").raycastTarget = false;
    Engine::RectTransform& face = UiKit::Stretched("Face", holder);
    UiKit::Panel(face, Cream, "rounded").pixelsPerUnitMultiplier = 0.5f;
    // Callers get the face and not the holder, so their content draws over the cream and moves
    // with the card.
    return face;
}

Engine::UI::Button& WindowKit::Button(Engine::Transform& parent, const std::string& name,
                                      Engine::Vector2 anchor, Engine::Vector2 offset, Engine::Vector2 size,
                                      const std::string& text, int fontSize, Engine::Color fill,
                                      Engine::Color textColor)
{
    // The darker lip under the face reads as a raised, pressable button.
    Engine::RectTransform& lip =
        UiKit::Anchored(name + "Lip", parent, anchor, offset - Engine::Vector2(0.0f, 10.0f), size);
    UiKit::Panel(lip, Darker(fill, 0.72f), "rounded").raycastTarget = false;
    // The button is a sibling of its lip, so the press squash shrinks the face and label while the
    // lip stays still. Anything that later moves or hides the button has to treat the lip
    // separately.
    Engine::RectTransform& rect = UiKit::Anchored(name, parent, anchor, offset, size);
    Engine::UI::Image& face = UiKit::Panel(rect, fill, "rounded");
    auto& button = rect.GetSceneObject().AddComponent<Engine::UI::Button>();
    button.colors.pressedColor = {0.85f, 0.85f, 0.85f, 1.0f};
    button.colors.disabledColor = {0.75f, 0.75f, 0.75f, 0.7f};
    // The pressed and disabled colours above tint this graphic, not the lip or the label.
    button.SetTargetGraphic(&face);
    rect.GetSceneObject().AddComponent<PressFeedback>();
    UiKit::Label(UiKit::Stretched("Label", rect), text, fontSize, textColor,
                 Engine::UI::TextAnchor::MiddleCenter);
    return button;
}

Engine::UI::Text& WindowKit::Text(Engine::Transform& parent, const std::string& name, Engine::Vector2 anchor,
                                  Engine::Vector2 offset, Engine::Vector2 size, const std::string& text,
                                  int fontSize, Engine::Color color)
{
    return UiKit::Label(UiKit::Anchored(name, parent, anchor, offset, size), text, fontSize, color,
                        Engine::UI::TextAnchor::MiddleCenter);
}

Engine::UI::Image& WindowKit::Icon(Engine::Transform& parent, const std::string& name, const char* sprite,
                                   Engine::Vector2 anchor, Engine::Vector2 offset, float size,
                                   Engine::Color color)
{
    Engine::UI::Image& image =
        UiKit::Panel(UiKit::Anchored(name, parent, anchor, offset, {size, size}), color, sprite);
    // The box is square, so a sprite of other proportions is fitted inside it and not stretched.
    image.preserveAspect = true;
    image.raycastTarget = false;
    return image;
}

Engine::UI::Toggle& WindowKit::Switch(Engine::Transform& parent, Engine::Vector2 anchor,
                                      Engine::Vector2 offset)
{
    const Engine::Vector2 size(180.0f, 96.0f);
    Engine::RectTransform& rect = UiKit::Anchored("Switch", parent, anchor, offset, size);
    Engine::UI::Image& track = UiKit::Panel(rect, {0.8f, 0.76f, 0.7f, 1.0f}, "rounded");
    // A 76-unit knob in a 96-unit track leaves 10 above and below, matching the 10-unit offset
    // from the end. It lies under the fill created next, which covers it while the switch is on.
    Icon(rect, "KnobOff", "circle", {0.0f, 0.5f}, {10.0f, 0.0f}, 76.0f);
    Engine::UI::Image& on = UiKit::Panel(UiKit::Stretched("On", rect), Green, "rounded");
    on.raycastTarget = false;
    // A child of the fill, so it is meant to appear and vanish with it, at the opposite end from
    // the off knob.
    Icon(on.GetTransform(), "KnobOn", "circle", {1.0f, 0.5f}, {-10.0f, 0.0f}, 76.0f);
    auto& toggle = rect.GetSceneObject().AddComponent<Engine::UI::Toggle>();
    toggle.SetTargetGraphic(&track);
    // The toggle shows the fill for its on state, while the track stays visible and takes the
    // presses.
    toggle.SetCheckGraphic(&on);
    return toggle;
}

} // namespace Content::Ui
