/*
 * Checks what a shoe view does with its parts: which bodies a state switches, which meter it hands
 * out for a state, and how an animation event reaches the view's listeners. The fixture makes
 * bodies and meters in a chosen starting condition, and each test assigns them to the view's
 * public fields by hand. The animation callbacks have to be assigned before the view awakes,
 * because that is when they are linked.
 */
#include "Cobbler/Game/Painting/SprayingProgressProvider.h"
#include "Cobbler/Game/Units/AirJordanView.h"
#include "Cobbler/Game/Units/AnimationsCallbacks.h"
#include "Cobbler/Game/Units/NikeAirView.h"
#include "Engine/Animation/AnimationEvent.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneObject.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace
{
using State = Game::Units::ShoeController::ShoeState;

class ShoeViewTest : public ::testing::Test
{
protected:
    Engine::SceneObject* Body(const char* name, bool active)
    {
        auto* body = Engine::SceneObject::Create(name);
        body->SetActive(active);
        return body;
    }
    Game::Painting::SprayingProgressProvider* Meter(State state)
    {
        auto& meter =
            Engine::SceneObject::Create("Meter")->AddComponent<Game::Painting::SprayingProgressProvider>();
        meter.shoeState = state;
        return &meter;
    }
    Engine::Runtime runtime;
};

TEST_F(ShoeViewTest, AModelSwitchesOnlyTheBodiesItsTableNames)
{
    auto& nike = Engine::SceneObject::Create("Nike")->AddComponent<Game::Units::NikeAirView>();
    nike.paintBody = Body("paint", true);
    nike.clearBody = Body("clear", false);
    // Water leaves both bodies as they started, so a state this model has no entry for does not
    // hide the body on show.
    nike.ShowByState(State::Water);
    EXPECT_TRUE(nike.paintBody->IsActiveSelf());
    EXPECT_FALSE(nike.clearBody->IsActiveSelf());
    nike.ShowByState(State::Clear);
    EXPECT_FALSE(nike.paintBody->IsActiveSelf());
    EXPECT_TRUE(nike.clearBody->IsActiveSelf());

    auto& jordan = Engine::SceneObject::Create("Jordan")->AddComponent<Game::Units::AirJordanView>();
    jordan.brokenBody = Body("broken", true);
    jordan.foamBody = Body("foam", false);
    jordan.waterBody = Body("water", false);
    jordan.clearBody = Body("clear", false);
    // Same idea with the other model: Paint changes nothing here, and the broken body stays until
    // Foam replaces it.
    jordan.ShowByState(State::Paint);
    EXPECT_TRUE(jordan.brokenBody->IsActiveSelf());
    jordan.ShowByState(State::Foam);
    EXPECT_FALSE(jordan.brokenBody->IsActiveSelf());
    EXPECT_TRUE(jordan.foamBody->IsActiveSelf());
}

TEST_F(ShoeViewTest, TheFirstMeterOfAStateIsHandedOut)
{
    auto& view = Engine::SceneObject::Create("Shoe")->AddComponent<Game::Units::NikeAirView>();
    auto* first = Meter(State::Paint);
    // A meter of another state comes first, so position alone cannot give the right answer. Two
    // meters share Paint, and comparing addresses tells which one was returned.
    view.progressProviders = {Meter(State::Foam), first, Meter(State::Paint)};
    EXPECT_EQ(&view.GetSprayProgress(State::Paint), first);
    // The result is a reference, so a state without a meter ends in an exception and not in a
    // null.
    EXPECT_THROW(view.GetSprayProgress(State::Water), std::out_of_range);
}

TEST_F(ShoeViewTest, EveryEndEventOfTheAnimationIsRelayed)
{
    auto* root = Engine::SceneObject::Create("Shoe");
    // Inactive while it is put together: on an active object Awake could run as the view is added,
    // with the callbacks field still null.
    root->SetActive(false);
    auto& view = root->AddComponent<Game::Units::NikeAirView>();
    auto* model = Engine::SceneObject::Create("Model", &root->GetTransform());
    view.animationsCallbacks = &model->AddComponent<Game::Units::AnimationsCallbacks>();
    root->SetActive(true); // Awake links the callbacks
    int fixed = 0;
    view.FixPartActionComplete.Add([&] { ++fixed; });
    Engine::AnimationEvent event;
    event.functionName = "FixPartComplete";
    // The event is handed over directly, without playing an animation. Sending the same one twice
    // shows that the relay has no once-only guard.
    view.animationsCallbacks->ReceiveAnimationEvent(event);
    view.animationsCallbacks->ReceiveAnimationEvent(event);
    EXPECT_EQ(fixed, 2);
}
} // namespace
