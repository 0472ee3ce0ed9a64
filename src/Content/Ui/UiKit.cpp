/*
 * Creates UI objects and sets up their layout and graphics in code. The rectangle builders come
 * first in the flow: their result is passed to the panel, label or progress bar builder, which
 * adds components to that same object. Returned references point at objects owned by the scene, so
 * callers can go on adjusting them.
 */
#include "Content/Ui/UiKit.h"

#include "Content/Ui/PortraitCanvasMatch.h"
#include "Content/Ui/RoundedFill.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Screen.h"
#include "Engine/UI/BuiltinSprites.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasScaler.h"

namespace Content::Ui
{

Engine::SceneObject& UiKit::Canvas(const std::string& name, int sortingOrder)
{
    Engine::SceneObject* object = Engine::SceneObject::CreateUi(name);
    object->AddComponent<Engine::UI::Canvas>().sortingOrder = sortingOrder;
    auto& scaler = object->AddComponent<Engine::UI::CanvasScaler>();
    scaler.referenceResolution = {1080.0f, 1920.0f};
    // Set here as well as by the component added below, so the scale is already right before that
    // component first runs.
    scaler.matchWidthOrHeight = PortraitCanvasMatch::MatchFor(static_cast<float>(Engine::Screen::Width()),
                                                              static_cast<float>(Engine::Screen::Height()));
    object->AddComponent<PortraitCanvasMatch>();
    return *object;
}

Engine::RectTransform& UiKit::Stretched(const std::string& name, Engine::Transform& parent)
{
    Engine::RectTransform& rect = *Engine::SceneObject::CreateUi(name, &parent)->GetRectTransform();
    rect.StretchToParent();
    return rect;
}

Engine::RectTransform& UiKit::Anchored(const std::string& name, Engine::Transform& parent,
                                       Engine::Vector2 anchor, Engine::Vector2 offset, Engine::Vector2 size)
{
    Engine::RectTransform& rect = *Engine::SceneObject::CreateUi(name, &parent)->GetRectTransform();
    // Since anchor and pivot are the same point, an anchor of {0, 0.5} with offset {20, 0} puts
    // the child's left edge 20 units inside the parent's. With both anchors equal, sizeDelta is
    // the full size.
    rect.anchorMin = anchor;
    rect.anchorMax = anchor;
    rect.pivot = anchor;
    rect.anchoredPosition = offset;
    rect.sizeDelta = size;
    return rect;
}

Engine::UI::Image& UiKit::Panel(Engine::RectTransform& rect, Engine::Color color, const char* sprite)
{
    auto& image = rect.GetSceneObject().AddComponent<Engine::UI::Image>();
    image.color = color;
    if (sprite)
    {
        image.sprite = Engine::UI::BuiltinSprites::Get(sprite);
        // Slicing keeps the corners of a bordered sprite undistorted at any size; a sprite without
        // a border is simply stretched.
        image.type =
            image.sprite->HasBorder() ? Engine::UI::ImageType::Sliced : Engine::UI::ImageType::Simple;
    }
    return image;
}

Engine::UI::Image& UiKit::ProgressBar(Engine::RectTransform& track, float inset, Engine::Color trackColor,
                                      Engine::Color fillColor)
{
    Panel(track, trackColor, "rounded");
    // This needs a track with a fixed size, as Anchored makes, because a stretched one holds only
    // a difference in sizeDelta. A 400 x 40 track with an inset of 5 leaves 390 x 30.
    const Engine::Vector2 inner = track.sizeDelta - Engine::Vector2(2.0f * inset);
    // Pinned at the left centre so it grows rightwards, and zero wide so nothing shows before the
    // first late update.
    Engine::RectTransform& fillRect =
        Anchored("Fill", track.GetTransform(), {0.0f, 0.5f}, {inset, 0.0f}, {0.0f, inner.y});
    Engine::UI::Image& fill = Panel(fillRect, fillColor, "rounded");
    fill.SetFillAmount(0.0f);
    fillRect.GetSceneObject().AddComponent<RoundedFill>(fill, inner.x);
    return fill;
}

Engine::UI::Text& UiKit::Label(Engine::RectTransform& rect, const std::string& text, int fontSize,
                               Engine::Color color, Engine::UI::TextAnchor alignment)
{
    auto& label = rect.GetSceneObject().AddComponent<Engine::UI::Text>();
    label.SetText(text);
    label.fontSize = fontSize;
    label.color = color;
    label.alignment = alignment;
    // Text lets presses through to the graphic behind it, such as a button's face.
    label.raycastTarget = false;
    return label;
}

} // namespace Content::Ui
