/*
 * Loads the Game scene with its installers and drives the repair loop: tests step frames, queue
 * touches or raise a stage's completion, then read the current stage and step by class name. The
 * fixture also records tips and restarts, so a test can check what was announced as well as where
 * the level stands. Init comes first and spawns a shoe with its first stage chosen; StartLevel
 * then sets that stage's steps going. Completing the last stage replaces the shoe, so Shoe() must
 * be asked again after it.
 */
#include "Cobbler/Core/Signals/ShowTipSignal.h"
#include "Cobbler/FixSegments/FixSegment.h"
#include "Cobbler/FixStates/FixState.h"
#include "Cobbler/Game/Camera/PathController.h"
#include "Cobbler/Game/Level/GlueStateData.h"
#include "Cobbler/Game/Level/LevelController.h"
#include "Cobbler/Game/Painting/SprayingProgressProvider.h"
#include "Cobbler/Game/Units/BalenciagaView.h"
#include "Cobbler/Game/Units/NikeAirView.h"
#include "Cobbler/Installers/SettingsInstaller.h"
#include "Cobbler/Installers/SignalInstaller.h"
#include "Content/ContentRegistry.h"
#include "Content/Scenes/GameScene.h"
#include "Content/Templates/PaintablePreparer.h"
#include "Content/Templates/ShoeCatalog.h"
#include "Engine/Core/Input.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Screen.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/TypeName.h"
#include "Engine/Di/DiContainer.h"
#include "Engine/Di/ProjectContext.h"
#include "Engine/Di/SignalBus.h"
#include "Engine/Paint/ChannelCounter.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/UI/EventSystem.h"
#include "QuorvelCommon/Common/Installers/VibrationInstaller.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{
using Game::Level::LevelController;
constexpr float Dt = 1.0f / 60.0f;

// Keeps what follows the last "::", so "A::B" gives "B" (found at 1, cut from 3); a name without a
// namespace comes back unchanged.
std::string Short(const std::string& name)
{
    const auto colons = name.rfind("::");
    return colons == std::string::npos ? name : name.substr(colons + 2);
}

// typeid on the dereferenced object gives its dynamic class, provided T is polymorphic; null is
// answered before any dereference.
template <class T> std::string ClassOf(const T* object)
{
    return object ? Short(Engine::TypeName(typeid(*object))) : std::string("none");
}

// The real Game scene and its content, with the application bindings the loop needs.
class RepairLoopTest : public ::testing::Test
{
protected:
    RepairLoopTest()
    {
        // Touch positions in the tests are pixels of this size, so (270, 480) is the centre.
        Engine::Screen::SetSize(540, 960);
        Content::RegisterContent();
        project.AddInstaller([](Engine::Di::DiContainer& c) { Installers::SignalInstaller::Install(c); });
        project.AddInstaller([](Engine::Di::DiContainer& c)
                             { QuorvelCommon::Common::Installers::VibrationInstaller::Install(c); });
        project.AddInstaller([](Engine::Di::DiContainer& c) { Installers::SettingsInstaller::Install(c); });
        project.Build();
        Engine::SceneManager::Instance().LoadScene(Content::GameScene::Name);
        // The scene's container doesn't have to exist right after LoadScene, so up to ten frames
        // are run until it appears; the level and the signal bus are resolved from it.
        for (int i = 0; i < 10 && !project.SceneContainer(Content::GameScene::Name); ++i)
            runtime.Step(Dt);
        auto container = project.SceneContainer(Content::GameScene::Name);
        level = container->Resolve<LevelController>().get();
        Engine::SceneObject::Create("EventSystem")->AddComponent<Engine::UI::EventSystem>();
        // A shown tip is stored as "+" and its text, a hidden one as "-" and its text, so hiding
        // with an empty message leaves just "-".
        container->Resolve<Engine::Di::SignalBus>()->Subscribe<Core::Signals::ShowTipSignal>(
            [this](const Core::Signals::ShowTipSignal& tip)
            { tips.push_back((tip.Show ? "+" : "-") + tip.Message); });
        level->GameRestartedAction.Add([this] { ++restarts; });
    }
    // The destructor's body runs before members are destroyed, so the bindings are released while
    // the runtime still exists.
    ~RepairLoopTest() override { project.Dispose(); }

    std::string Stage() const { return ClassOf(level->CurrentState()); }
    // Gives "none" both when there is no stage and when the stage has no step running.
    std::string Step() const
    {
        return level->CurrentState() ? ClassOf(level->CurrentState()->CurrentSegment()) : "none";
    }
    Game::Units::ShoeView* Shoe() const { return level->CurrentGameData().ShoeController->View(); }
    std::vector<std::string> Stages() const
    {
        std::vector<std::string> names;
        for (const auto& state : level->CurrentGameData().ShoeStates)
            names.push_back(ClassOf(state.get()));
        return names;
    }
    // Completes the current stage through its completion handler, as its last step would.
    void CompleteStage() { level->CurrentState()->OnCompleteState.Raise(); }
    void Frames(int count)
    {
        for (int i = 0; i < count; ++i)
            runtime.Step(Dt);
    }
    // Returns the game time that passed, advancing it frame by frame. If the condition never holds
    // it gives up at the limit without failing, so callers assert the state they wanted
    // afterwards.
    template <class F> float SecondsUntil(F done, float limit = 20.0f)
    {
        const float start = Engine::Time::TimeSinceStart();
        while (!done() && Engine::Time::TimeSinceStart() - start < limit)
            runtime.Step(Dt);
        return Engine::Time::TimeSinceStart() - start;
    }
    // Press and release fall in separate frames, so each is handled on its own.
    void Tap(Engine::Vector2 at)
    {
        Engine::Input::QueueTouchDown(3, at);
        runtime.Step(Dt);
        Engine::Input::QueueTouchUp(3, at);
        runtime.Step(Dt);
    }

    Engine::Runtime runtime;
    Engine::Di::ProjectContext project;
    LevelController* level = nullptr;
    std::vector<std::string> tips;
    int restarts = 0;
};

TEST_F(RepairLoopTest, NoStepRunsBetweenInitAndStartLevel)
{
    level->Init();
    // 90 frames are 1.5 s, time enough for a step to show itself if Init alone started one.
    Frames(90);
    EXPECT_EQ(Stage(), "StitchState");
    EXPECT_EQ(Step(), "none");
    level->StartLevel();
    // The first step sets its flag in Init, but ends only in the next late tick.
    EXPECT_EQ(Step(), "ShoeStartPos");
    Frames(1);
    EXPECT_EQ(Step(), "FocusOnBreakage");
}

TEST_F(RepairLoopTest, ModelsAlternateWithTheirStagesAndDataObjects)
{
    level->Init();
    const std::vector<std::string> first{"StitchState", "FoamState", "WaterState", "PaintState"};
    const std::vector<std::string> second{"GlueState", "PaintState"};
    // Three rounds cover the first model, the second, and the return to the first.
    for (int shoe = 1; shoe <= 3; ++shoe)
    {
        const bool odd = shoe % 2 == 1;
        ASSERT_EQ(Stages(), odd ? first : second) << "shoe " << shoe;
        EXPECT_EQ(level->CurrentGameData().ShoeDatas.size(), odd ? 5u : 4u);
        EXPECT_EQ(dynamic_cast<Game::Units::BalenciagaView*>(Shoe()) != nullptr, odd);
        EXPECT_EQ(dynamic_cast<Game::Units::NikeAirView*>(Shoe()) != nullptr, !odd);

        // The refs turn null once their objects are destroyed, which lets the end of the round
        // tell a destroyed object from one still alive.
        std::vector<Engine::Ref<Engine::SceneObject>> old{&Shoe()->GetSceneObject()};
        for (auto* data : level->CurrentGameData().ShoeDatas)
            old.emplace_back(&dynamic_cast<Engine::Component*>(data)->GetSceneObject());
        bool checkedAtRestart = false;
        // The handler captures this round's locals by reference, so it has to be removed before
        // the round ends; a later restart would otherwise call it with dead references.
        const auto token = level->GameRestartedAction.Add(
            [&]
            {
                // Raised after the spawn: the new shoe is there, the old objects are on their way.
                EXPECT_NE(&Shoe()->GetSceneObject(), old.front().Get());
                for (const auto& object : old)
                    EXPECT_TRUE(object->IsDestroyPending());
                checkedAtRestart = true;
            });
        const int before = restarts;
        for (std::size_t stage = 0; stage < (odd ? first : second).size(); ++stage)
        {
            // Checked before each completion, so a restart after any stage but the last fails
            // here. On an odd shoe the count rises only with the fourth completion.
            EXPECT_EQ(restarts, before);
            CompleteStage();
        }
        level->GameRestartedAction.Remove(token);
        EXPECT_EQ(restarts, before + 1);
        EXPECT_TRUE(checkedAtRestart);
        // Pending destructions are carried out in this frame.
        Frames(1);
        for (const auto& object : old)
            EXPECT_FALSE(object) << "a data object or the shoe survived its shoe";
    }
}

TEST_F(RepairLoopTest, TheFirstModelsHandlerOnTheSecondModelSpawnsTheSecondAgain)
{
    level->Init();
    for (int i = 0; i < 4; ++i)
        CompleteStage();
    ASSERT_NE(dynamic_cast<Game::Units::NikeAirView*>(Shoe()), nullptr);
    // The first call only moves the second model on from glue to paint. The second call finds the
    // last stage and spawns a shoe, which has to be the second model again and not the first.
    level->RestartLevelBalenciaga();
    EXPECT_EQ(Stage(), "PaintState");
    level->RestartLevelBalenciaga();
    EXPECT_NE(dynamic_cast<Game::Units::NikeAirView*>(Shoe()), nullptr);
    EXPECT_EQ(Stages(), (std::vector<std::string>{"GlueState", "PaintState"}));
}

TEST_F(RepairLoopTest, TheBodiesAreReadyWhileTheyStillWait)
{
    level->Init();
    // Half a second on the main screen, the bodies still hidden: bakes, first counts and ray trees
    // are done, so no stage's first frame pays for them, and the wash layer reads as dirty as it
    // is rather than as washed.
    Frames(30);
    using State = Game::Units::ShoeController::ShoeState;
    for (const State state : {State::Foam, State::Water, State::Paint})
    {
        const Game::Painting::SprayingProgressProvider& meter = Shoe()->GetSprayProgress(state);
        EXPECT_FALSE(meter.GetSceneObject().IsActiveInHierarchy());
        // back() needs at least one counter, so an empty list stops the test here.
        ASSERT_FALSE(meter.channelCounter.empty());
        EXPECT_TRUE(meter.channelCounter.back()->HasCounted()) << static_cast<int>(state);
    }
    const auto& water = Shoe()->GetSprayProgress(State::Water);
    // This meter runs downwards as dirt is washed off: progress still above the final count means
    // the washing isn't done.
    EXPECT_GT(water.Progress(), water.decreaseFinalCount);
    const auto* preparer = Shoe()->GetSceneObject().GetComponent<Content::PaintablePreparer>();
    ASSERT_NE(preparer, nullptr);
    EXPECT_TRUE(preparer->IsDone());
}

TEST_F(RepairLoopTest, ASecondStartLevelRestartsTheStage)
{
    level->Init();
    level->StartLevel();
    // Five frames take the stage past its first step, so the second StartLevel has something to
    // undo.
    Frames(5);
    ASSERT_EQ(Step(), "FocusOnBreakage");
    level->StartLevel();
    EXPECT_EQ(Stage(), "StitchState");
    EXPECT_EQ(Step(), "ShoeStartPos");
}

TEST_F(RepairLoopTest, FinishingWaitsTwoSecondsAfterTheCameraAndIgnoresEarlyTaps)
{
    level->Init();
    // Three of the first shoe's four stages are skipped, which leaves painting, the last one,
    // current.
    for (int i = 0; i < 3; ++i)
        CompleteStage();
    ASSERT_EQ(Stage(), "PaintState");
    level->StartLevel();
    Frames(2);
    ASSERT_EQ(Step(), "PaintShoeWithSpray");
    // The meter's goal ends the spraying in the next late tick.
    Shoe()
        ->GetSprayProgress(Game::Units::ShoeController::ShoeState::Paint)
        .OnPaintingFinish.Raise(Game::Painting::PaintingTargetType::Increase);
    Frames(1);
    ASSERT_EQ(Step(), "ShoeFinishCleaning");
    EXPECT_EQ(tips.back(), "+Perfect!");
    // 1.5 s of camera flight, then 2 s counted from its end.
    const float waited = SecondsUntil([this] { return Step() != "ShoeFinishCleaning"; });
    EXPECT_NEAR(waited, 3.5f, 0.05f);
    ASSERT_EQ(Step(), "TapToRestart");
    EXPECT_EQ(tips.back(), "+Tap to continue");

    const Engine::Vector2 centre(270.0f, 480.0f);
    Tap(centre); // before the 0.5 s camera tween has ended
    // The tap took two frames, so these ten make 12 in all, or 0.2 s: still inside the tween, and
    // the early tap must not have been kept for later.
    Frames(10);
    EXPECT_EQ(Step(), "TapToRestart");
    EXPECT_EQ(restarts, 0);
    // Brings the total to 42 frames, 0.7 s, which is past the tween, so the next tap counts.
    Frames(30);
    Tap(centre);
    EXPECT_EQ(restarts, 1);
    EXPECT_EQ(tips.back(), "-");
    EXPECT_NE(dynamic_cast<Game::Units::NikeAirView*>(Shoe()), nullptr);
}
TEST_F(RepairLoopTest, TheGlueAdvancesOnlyWhileAFingerIsHeld)
{
    level->Init();
    // Four completions finish the first shoe and bring up the second, whose first stage is the
    // glue.
    for (int i = 0; i < 4; ++i)
        CompleteStage();
    level->StartLevel();
    SecondsUntil([this] { return Step() != "FocusOnFront"; });
    ASSERT_EQ(Step(), "FixWithGlue");
    EXPECT_EQ(tips.back(), "+Tap and hold");
    auto* glue = dynamic_cast<Game::Level::GlueStateData*>(level->CurrentGameData().ShoeDatas.front());
    ASSERT_NE(glue, nullptr);
    // Reads the position anew at each call, since the glue's progress shows only as movement of
    // this object.
    auto at = [glue] { return glue->gluePath->GetTransform().Position(); };
    const Engine::Vector3 start = at();
    const Engine::Vector2 finger(400.0f, 300.0f);

    Engine::Input::QueueTouchDown(3, finger);
    Frames(60);
    const Engine::Vector3 held = at();
    EXPECT_GT(glm::distance(held, start), 0.1f);
    Engine::Input::QueueTouchUp(3, finger);
    Frames(30);
    EXPECT_LT(glm::distance(at(), held), 1e-3f) << "lifting the finger pauses the glue";
    Engine::Input::QueueTouchDown(3, finger);
    Frames(30);
    // Compares distances from the start, so the glue must have gone on from where it paused and
    // not begun again.
    EXPECT_GT(glm::distance(at(), start), glm::distance(held, start)) << "holding again resumes";

    // The finger is still down from the second press, which lets the glue run to its end.
    SecondsUntil([this] { return Step() != "FixWithGlue"; });
    ASSERT_EQ(Step(), "FixSoleWithAction");
    EXPECT_EQ(tips.back(), "+Swipe up");
    const Engine::Vector3 done = at();
    Frames(30);
    EXPECT_LT(glm::distance(at(), done), 1e-3f) << "after its step, holding moves nothing";
    // Releases the finger and runs a frame, so the release is handled before the fixture is taken
    // down.
    Engine::Input::QueueTouchUp(3, finger);
    Frames(1);
}
} // namespace

// The shoes are the real models: the trainer rests torn open about its hinges, its touch area
// lies over the model's tear, and the runner's sole hinge is the model's.
TEST_F(RepairLoopTest, TheShoesHangOnTheModelsAnchors)
{
    level->Init();
    Frames(3);
    const Content::Models::ShoeModel& trainer = Content::ShoeCatalog::Trainer();
    Engine::Transform& shoe = Shoe()->GetTransform();
    Engine::Transform* model = shoe.Find("Model");
    ASSERT_NE(model, nullptr);
    const struct
    {
        const char* path;
        const Content::Models::Hinge& hinge;
    } flaps[] = {{"BrokenBody/FlapFront", trainer.flapFrontHinge},
                 {"BrokenBody/FlapBack", trainer.flapBackHinge}};
    for (const auto& flap : flaps)
    {
        Engine::Transform* part = model->Find(flap.path);
        ASSERT_NE(part, nullptr) << flap.path;
        EXPECT_LT(glm::distance(part->LocalPosition(), flap.hinge.pivot), 1e-4f) << flap.path;
        // q and -q are the same rotation, hence the absolute value. The dot is the cosine of half
        // the angle between them, so 0.999 allows about 5 degrees.
        EXPECT_GT(std::abs(glm::dot(part->LocalRotation(), flap.hinge.OpenRotation())), 0.999f) << flap.path;
    }
    Engine::Transform* tear = model->Find("BrokenBody/TearCollider");
    ASSERT_NE(tear, nullptr);
    // The collider sits under BrokenBody, so its world position is brought into the model's space,
    // the one in which the tear's centre is given.
    EXPECT_LT(glm::distance(model->InverseTransformPoint(tear->Position()), trainer.tear.center), 1e-3f);
    const auto* box = tear->GetSceneObject().GetComponent<Engine::BoxCollider>();
    ASSERT_NE(box, nullptr);
    EXPECT_FLOAT_EQ(box->size.y, trainer.tear.size.y);
    // The box may be wider than the tear along x but not narrower, while its height must match.
    EXPECT_GE(box->size.x, trainer.tear.size.x);

    // Four stages complete the trainer, after which Shoe() returns the runner.
    CompleteStage();
    CompleteStage();
    CompleteStage();
    CompleteStage();
    Frames(3);
    const Content::Models::ShoeModel& runner = Content::ShoeCatalog::Runner();
    Engine::Transform* hinge = Shoe()->GetTransform().Find("Model/SoleHinge");
    ASSERT_NE(hinge, nullptr);
    EXPECT_LT(glm::distance(hinge->LocalPosition(), runner.soleHinge.pivot), 1e-4f);
}
