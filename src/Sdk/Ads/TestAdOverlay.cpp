/*
 * Builds the test ad's widgets in code and takes it from counting to watched to closed. Show sets
 * up everything and returns without running a callback. Update then takes game time off
 * remaining_; at zero it reveals the close button and calls onWatched. Close, reached from the
 * button, from autoClose or from a caller, destroys the overlay and calls onClosed. Each callback
 * runs at most once, and onClosed cannot come before the ad is watched.
 */
#include "Sdk/Ads/TestAdOverlay.h"

#include "Engine/Core/RectTransform.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Time.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasScaler.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

#include <cmath>

namespace Sdk::Ads
{
namespace
{
// Above every game canvas.
constexpr int OverlaySortingOrder = 30000;

Engine::RectTransform& Box(const std::string& name, Engine::Transform& parent, float y, Engine::Vector2 size)
{
    Engine::RectTransform& rect = *Engine::SceneObject::CreateUi(name, &parent)->GetRectTransform();
    // With all anchors on the parent's centre, sizeDelta is the box's actual size and y the offset
    // of its centre from the parent's.
    rect.anchorMin = rect.anchorMax = rect.pivot = {0.5f, 0.5f};
    rect.anchoredPosition = {0.0f, y};
    rect.sizeDelta = size;
    return rect;
}

Engine::UI::Text& Caption(Engine::RectTransform& rect, const std::string& text, int size)
{
    auto& label = rect.GetSceneObject().AddComponent<Engine::UI::Text>();
    label.SetText(text);
    label.fontSize = size;
    label.color = {1.0f, 1.0f, 1.0f, 1.0f};
    label.alignment = Engine::UI::TextAnchor::MiddleCenter;
    // The "Label" caption covers the whole close button and would otherwise take the presses meant
    // for it.
    label.raycastTarget = false;
    return label;
}
} // namespace

TestAdOverlay& TestAdOverlay::Show(Kind kind, double seconds, bool autoClose, Callbacks callbacks)
{
    Engine::SceneObject* root = Engine::SceneObject::CreateUi("TestAdOverlay");
    Engine::Object::DontDestroyOnLoad(root);
    root->AddComponent<Engine::UI::Canvas>().sortingOrder = OverlaySortingOrder;
    auto& scaler = root->AddComponent<Engine::UI::CanvasScaler>();
    scaler.referenceResolution = {1080.0f, 1920.0f};
    scaler.matchWidthOrHeight = 0.5f;

    // The backdrop takes every touch, so nothing of the game behind it can be pressed.
    Engine::RectTransform& backdrop =
        *Engine::SceneObject::CreateUi("Backdrop", &root->GetTransform())->GetRectTransform();
    backdrop.StretchToParent();
    backdrop.GetSceneObject().AddComponent<Engine::UI::Image>().color = {0.08f, 0.09f, 0.14f, 0.97f};

    Caption(Box("Title", backdrop, 420.0f, {1000.0f, 220.0f}), "Test ad", 150);
    Caption(Box("Kind", backdrop, 220.0f, {1000.0f, 100.0f}),
            kind == Kind::Rewarded ? "Rewarded video" : "Interstitial", 64);
    auto& countdown = Caption(Box("Countdown", backdrop, -40.0f, {1000.0f, 100.0f}), "", 56);

    Engine::RectTransform& close = Box("Close", backdrop, -400.0f, {520.0f, 160.0f});
    auto& closeImage = close.GetSceneObject().AddComponent<Engine::UI::Image>();
    closeImage.color = {0.95f, 0.45f, 0.2f, 1.0f};
    auto& button = close.GetSceneObject().AddComponent<Engine::UI::Button>();
    button.SetTargetGraphic(&closeImage);
    Caption(Box("Label", close, 0.0f, {520.0f, 160.0f}), "Close", 64);
    // Hidden until Update finds the time used up.
    close.GetSceneObject().SetActive(false);

    auto& overlay = root->AddComponent<TestAdOverlay>();
    overlay.kind_ = kind;
    // A time of zero or less still finishes in the first Update and not here, so the caller can
    // store the returned overlay before a callback arrives.
    overlay.remaining_ = std::max(0.0, seconds);
    overlay.autoClose_ = autoClose;
    overlay.callbacks_ = std::move(callbacks);
    overlay.countdown_ = &countdown;
    overlay.closeButton_ = &close.GetSceneObject();
    button.OnClick.Add(&overlay, &TestAdOverlay::Close);
    overlay.ShowRemaining();
    return overlay;
}

void TestAdOverlay::ShowRemaining()
{
    if (auto* text = countdown_.Get())
    {
        // Rounded up, so 4.9 s left still reads 5 and the last second reads 1.
        const int seconds = static_cast<int>(std::ceil(remaining_));
        if (watched_)
            text->SetText(kind_ == Kind::Rewarded ? "Reward earned" : "");
        else
            text->SetText((kind_ == Kind::Rewarded ? "Reward in " : "Close in ") + std::to_string(seconds));
    }
}

void TestAdOverlay::Update()
{
    if (watched_ || closed_ || paused_)
        return;
    remaining_ -= Engine::Time::DeltaTime();
    if (remaining_ > 0.0)
    {
        ShowRemaining();
        return;
    }
    // Set first, because ShowRemaining picks its final text by this flag and Close() refuses to
    // act without it.
    watched_ = true;
    ShowRemaining();
    if (auto* close = closeButton_.Get())
        close->SetActive(true);
    // Comes before the automatic close, so that a reward is reported ahead of the closing.
    if (callbacks_.onWatched)
        callbacks_.onWatched();
    if (autoClose_)
        Close();
}

void TestAdOverlay::Close()
{
    if (closed_ || !watched_)
        return;
    // Set before the callback, so a Close() made from inside it does nothing.
    closed_ = true;
    Engine::Object::Destroy(&GetSceneObject());
    if (callbacks_.onClosed)
        callbacks_.onClosed();
}

} // namespace Sdk::Ads
