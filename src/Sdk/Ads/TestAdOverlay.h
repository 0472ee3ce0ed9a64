#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"

#include <functional>
#include <string>

namespace Engine::UI
{
class Text;
}
namespace Engine
{
class SceneObject;
}

namespace Sdk::Ads
{

// The full-screen test ad of the mediation stand-in, clearly marked "Test ad". It counts its
// time down in game time; when the time is up the ad counts as watched and the close button
// appears (or, with autoClose, it closes itself, so headless runs and bots get through it).
class TestAdOverlay : public Engine::Component
{
public:
    enum class Kind
    {
        Interstitial,
        Rewarded,
    };

    struct Callbacks
    {
        std::function<void()> onWatched;
        std::function<void()> onClosed;
    };

    // Builds the overlay on a new canvas above everything, surviving scene changes.
    static TestAdOverlay& Show(Kind kind, double seconds, bool autoClose, Callbacks callbacks);

    bool IsWatched() const { return watched_; }
    // Closes it once; the close button does the same once the time is up.
    void Close();
    // While paused the countdown stands still.
    void SetPaused(bool paused) { paused_ = paused; }

    void Update() override;

private:
    void ShowRemaining();

    Kind kind_ = Kind::Interstitial;
    double remaining_ = 0.0;
    bool autoClose_ = false;
    bool watched_ = false;
    bool closed_ = false;
    bool paused_ = false;
    Callbacks callbacks_;
    Engine::Ref<Engine::UI::Text> countdown_;
    Engine::Ref<Engine::SceneObject> closeButton_;
};

} // namespace Sdk::Ads
