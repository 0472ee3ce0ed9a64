/*
 * Checks how a window view shows and hides, with and without a card that animates. The fixture
 * builds the window inactive, counts its taps and steps the runtime through frames; progress is
 * read from the card's scale, and the end of a hide from the root's active flag. With a card on
 * show a hide runs on over later frames, and the view can be shown again before it is over.
 */
#include "Cobbler/UI/Screens/Base/BaseWindowView.h"
#include "Cobbler/UI/Screens/Base/PopAnimation.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"

#include <gtest/gtest.h>

namespace
{
using UI::Windows::PopAnimation;

// A view whose only event is a tap on it.
class TapView : public UI::Windows::BaseWindowView
{
public:
    Engine::Event<> Tapped;
    void Tap() { RaiseWhileShown(Tapped); }
};

struct Fixture
{
    explicit Fixture(bool withCard)
    {
        Engine::SceneObject* root = Engine::SceneObject::CreateUi("Window");
        view = &root->AddComponent<TapView>();
        if (withCard)
            card =
                &Engine::SceneObject::CreateUi("Card", &root->GetTransform())->AddComponent<PopAnimation>();
        // Switched off last, once the view and card are in place, so each test starts from a
        // window not yet shown.
        root->SetActive(false);
        view->Tapped.Add([this] { ++taps; });
    }
    void Seconds(float seconds)
    {
        // Whole frames of 1/60 s: the time that passes can exceed the request by a fraction of a
        // frame.
        for (float t = 0.0f; t < seconds; t += 1.0f / 60.0f)
            runtime.Step(1.0f / 60.0f);
    }
    bool Active() const { return view->GetSceneObject().IsActiveSelf(); }
    // Needs a fixture built with a card; the pointer is null otherwise.
    float CardScale() const { return card->GetTransform().LocalScale().x; }

    Engine::Runtime runtime;
    TapView* view = nullptr;
    PopAnimation* card = nullptr;
    int taps = 0;
};

TEST(BaseWindowView, AHideShrinksTheCardFirstAndTakesNoTapsOnTheWay)
{
    Fixture f(true);
    f.view->Show();
    f.Seconds(PopAnimation::ShowSeconds + 0.05f);
    EXPECT_FLOAT_EQ(f.CardScale(), 1.0f);
    f.view->Hide();
    f.Seconds(0.75f * PopAnimation::HideSeconds);
    EXPECT_TRUE(f.Active());
    EXPECT_LT(f.CardScale(), 1.0f);
    // The root is still active at this point, so it is the hide under way that blocks the tap, not
    // an inactive object.
    f.view->Tap();
    EXPECT_EQ(f.taps, 0);
    f.Seconds(0.25f * PopAnimation::HideSeconds + 0.05f);
    EXPECT_FALSE(f.Active());
}

TEST(BaseWindowView, AViewShownAgainDuringItsHideEndsUpShown)
{
    Fixture f(true);
    f.view->Show();
    f.Seconds(0.5f);
    f.view->Hide();
    f.Seconds(PopAnimation::HideSeconds / 2.0f);
    f.view->Show();
    // Long enough for the interrupted hide to have run out as well: if its ending still took
    // effect, the window would be inactive here.
    f.Seconds(PopAnimation::HideSeconds + PopAnimation::ShowSeconds);
    EXPECT_TRUE(f.Active());
    EXPECT_FLOAT_EQ(f.CardScale(), 1.0f);
    f.view->Tap();
    EXPECT_EQ(f.taps, 1);

    // And the same again, this time hidden for good.
    f.view->Hide();
    f.Seconds(0.05f);
    // Show and Hide follow without a frame between them while the first hide is running, and the
    // last call decides.
    f.view->Show();
    f.view->Hide();
    f.Seconds(PopAnimation::HideSeconds + 0.05f);
    EXPECT_FALSE(f.Active());
}

TEST(BaseWindowView, WithoutACardOrShownInTheSameFrameAHideIsInstant)
{
    for (const bool withCard : {false, true})
    {
        SCOPED_TRACE(withCard ? "card shown this frame" : "no card");
        Fixture f(withCard);
        f.view->Show();
        // The card variant gets no frame between Show and Hide; with time to appear it would
        // shrink over several frames instead of vanishing at once.
        if (!withCard)
            f.Seconds(0.5f);
        f.view->Hide();
        EXPECT_FALSE(f.Active());
        // Shown again later it takes taps again.
        f.Seconds(0.1f);
        f.view->Show();
        f.view->Tap();
        EXPECT_EQ(f.taps, 1);
    }
}
} // namespace
