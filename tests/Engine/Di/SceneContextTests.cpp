/*
 * Runs containers against real scenes. The base fixture owns a runtime and a project context and
 * registers a Game scene and a Ui scene, whose containers form a chain: Ui, then Game, then the
 * application. Tests build the project first, request additive loads and step frames before they
 * look up a scene's container. From there they check injection before waking, ticking, disposal
 * order, components made from templates, factories, pools and failed loads. One Journal bound in
 * the application container collects the start and dispose messages, so their order can be
 * compared across containers.
 */
#include "Engine/Core/Resources.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Di/CallConstruct.h"
#include "Engine/Di/DiContainer.h"
#include "Engine/Di/MonoInstaller.h"
#include "Engine/Di/ProjectContext.h"
#include "Engine/Di/SceneContext.h"
#include "Support/LogCapture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Di = Engine::Di;
using Engine::Component;
using Engine::SceneObject;

namespace
{
// Bound once in the application container, so application, Game and Ui services append to the same
// list and its order spans all three.
struct Journal
{
    std::vector<std::string> lines;
};

// --- Application services --------------------------------------------------------------------

struct AppController : Di::IInitializable, Di::IDisposable
{
    using Dependencies = Di::Ctor<Journal&>;
    explicit AppController(Journal& j) : journal(j) {}
    void Initialize() override { journal.lines.push_back("app init"); }
    void Dispose() override { journal.lines.push_back("app dispose"); }
    Journal& journal;
};

class Broadcaster : public Component
{
public:
    void Awake() override { awoken = true; }
    bool awoken = false;
};

class ProjectInstaller : public Di::Installer<ProjectInstaller>
{
public:
    void InstallBindings(Di::DiContainer& container) override
    {
        container.Bind<Journal>().AsSingle();
        // NonLazy creates the controller during Build although nothing has resolved it, which is
        // why "app init" is expected right after Build.
        container.BindInterfacesAndSelfTo<AppController>().AsSingle().NonLazy();
        container.Bind<Broadcaster>().FromComponentInNewPrefabResource("Broadcaster").AsSingle().NonLazy();
    }
};

// --- Game scene ------------------------------------------------------------------------------

struct LevelController : Di::ILateTickable, Di::IFixedTickable, Di::ITickable, Di::IDisposable
{
    using Dependencies = Di::Ctor<Journal&>;
    explicit LevelController(Journal& j) : journal(j) {}
    void Tick() override { ++ticks; }
    void LateTick() override { ++lateTicks; }
    void FixedTick() override { ++fixedTicks; }
    void Dispose() override { journal.lines.push_back("level dispose"); }
    Journal& journal;
    // Kept separately so a test can compare the phases: with 0.02 s frames all three are expected
    // to advance together.
    int ticks = 0, lateTicks = 0, fixedTicks = 0;
};

class ShoeView : public Component
{
public:
    // The written-out form of injection: the base class goes first, then CallConstruct resolves
    // the parameters of Construct from the container and calls it. Injected<> below reaches the
    // same result without an override.
    void Inject(Di::DiContainer& container) override
    {
        Component::Inject(container);
        Di::CallConstruct(container, this, &ShoeView::Construct);
    }
    void Construct(Journal& j, LevelController& level)
    {
        journal = &j;
        controller = &level;
        // Samples the flag at the moment of injection. It stays false only if Awake has not run by
        // then, an order that could not be told from the final state.
        awokeBeforeInjection = awoken;
        ++injections;
    }
    void Awake() override { awoken = true; }
    Journal* journal = nullptr;
    LevelController* controller = nullptr;
    bool awoken = false, awokeBeforeInjection = false;
    // Counts calls of Construct, so that a component reached twice while its scene is injected
    // would show up as 2.
    int injections = 0;
};

class GameInstaller : public Di::MonoInstaller
{
public:
    void InstallBindings(Di::DiContainer& container) override
    {
        container.BindInterfacesAndSelfTo<LevelController>().AsSingle();
    }
};

// --- Ui scene --------------------------------------------------------------------------------

class HudView : public Di::Injected<HudView, Component>
{
public:
    void Construct(LevelController& level) { controller = &level; }
    LevelController* controller = nullptr;
};

// Derives from a class that has its own Construct. The two methods are unrelated overloads by
// name, and injection is expected to call both, HudView's first.
class BadgeView : public Di::Injected<BadgeView, HudView>
{
public:
    void Construct(Journal& j)
    {
        // Copies the field that HudView::Construct sets. It is non-null only if the base's
        // injection has already run, so it records the order of the two calls.
        base = controller;
        journal = &j;
    }
    LevelController* base = nullptr;
    Journal* journal = nullptr;
};

struct HudController : Di::IInitializable, Di::IDisposable
{
    using Dependencies = Di::Ctor<HudView&, LevelController&, Journal&>;
    HudController(HudView& v, LevelController& l, Journal& j) : view(v), level(l), journal(j) {}
    void Initialize() override { journal.lines.push_back("hud init"); }
    void Dispose() override { journal.lines.push_back("hud dispose"); }
    HudView& view;
    LevelController& level;
    Journal& journal;
};

class UiInstaller : public Di::MonoInstaller
{
public:
    void InstallBindings(Di::DiContainer& container) override
    {
        // Searches the scene instead of creating anything. The match is a BadgeView, which
        // satisfies the binding because it derives from HudView.
        container.Bind<HudView>().FromComponentInHierarchy().AsSingle();
        container.BindInterfacesAndSelfTo<HudController>().AsSingle();
    }
};

// Registers the template, both scenes and the project installer, but does not build the project.
// Each test decides when to call Build and which scenes to load, so the failing cases can leave
// out a step.
class ContextTest : public ::testing::Test
{
protected:
    ContextTest()
    {
        Engine::Resources::RegisterTemplate("Broadcaster",
                                            [](Engine::Transform* parent)
                                            {
                                                auto* root = SceneObject::Create("Broadcaster", parent);
                                                root->AddComponent<Broadcaster>();
                                                return root;
                                            });
        scenes().RegisterScene(
            "Game",
            [](Engine::Scene&)
            {
                auto* context = SceneObject::Create("SceneContext");
                auto& scene = context->AddComponent<Di::SceneContext>();
                scene.AddInstaller(context->AddComponent<GameInstaller>());
                auto* shoe = SceneObject::Create("Shoe");
                // Deactivated before Body is added beneath it, so the ShoeView starts out under an
                // inactive parent. Its injection therefore cannot rely on the component having
                // woken.
                shoe->SetActive(false);
                SceneObject::Create("Body", &shoe->GetTransform())->AddComponent<ShoeView>();
            });
        scenes().RegisterScene("Ui",
                               [](Engine::Scene&)
                               {
                                   auto* context = SceneObject::Create("SceneContext");
                                   auto& scene = context->AddComponent<Di::SceneContext>();
                                   // Makes the container of Game the parent of this one, so Game's
                                   // container has to exist by the time this context builds its
                                   // own.
                                   scene.SetParentSceneName("Game");
                                   scene.AddInstaller(context->AddComponent<UiInstaller>());
                                   auto* hud = SceneObject::Create("Hud");
                                   hud->AddComponent<BadgeView>();
                                   // The HUD ends up inactive when the scene is set up, so the
                                   // hierarchy binding must look at inactive objects too.
                                   hud->SetActive(false);
                               });
        // Only records the installer; its bindings run when a test calls Build.
        project.AddInstaller<ProjectInstaller>();
    }
    // Templates are registered through static functions and would outlast the fixture, so they are
    // cleared before the next test registers its own.
    ~ContextTest() override { Engine::Resources::ClearTemplates(); }

    Engine::SceneManager& scenes() { return runtime.Scenes(); }
    // Loads and unloads are asynchronous, so tests step frames after a request before checking its
    // result.
    void Frames(int n)
    {
        for (int i = 0; i < n; ++i)
            runtime.Step(0.02f);
    }
    // The order matters: the application container is the parent of Game's, and Game's is the
    // parent of Ui's. Both loads are requested back to back and share the same five frames.
    void LoadGameAndUi()
    {
        project.Build();
        scenes().LoadSceneAsync("Game", Engine::LoadSceneMode::Additive);
        scenes().LoadSceneAsync("Ui", Engine::LoadSceneMode::Additive);
        Frames(5);
    }

    // Declared before the project, so it is constructed first and destroyed last. The project
    // context is thus torn down while scenes and the runtime still exist.
    Engine::Runtime runtime;
    Di::ProjectContext project;
};

TEST_F(ContextTest, ApplicationThenScenesAreBuiltAndTheUiSeesTheGameScene)
{
    project.Build();
    auto app = project.Container();
    auto journal = app->Resolve<Journal>();
    // Nothing has resolved AppController at this point; the line is there because its binding is
    // eager.
    EXPECT_EQ(journal->lines, (std::vector<std::string>{"app init"}));
    // The eager template instance lives in the scene that survives loads, injected and awake.
    auto broadcaster = app->Resolve<Broadcaster>();
    EXPECT_EQ(broadcaster->GetSceneObject().GetScene(), &scenes().PersistentScene());
    EXPECT_TRUE(broadcaster->awoken);

    scenes().LoadSceneAsync("Game", Engine::LoadSceneMode::Additive);
    scenes().LoadSceneAsync("Ui", Engine::LoadSceneMode::Additive);
    Frames(5);
    auto game = project.SceneContainer("Game");
    auto ui = project.SceneContainer("Ui");
    ASSERT_NE(game, nullptr);
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(game->Parent(), app.get());
    // With this chain a Journal asked for in Ui is found two levels up, in the application
    // container.
    EXPECT_EQ(ui->Parent(), game.get());

    // Inactive scene components are injected once, before they wake.
    auto* shoe = scenes().GetSceneByName("Game")->Find("Body")->GetComponent<ShoeView>();
    auto level = game->Resolve<LevelController>();
    EXPECT_EQ(shoe->controller, level.get());
    EXPECT_EQ(shoe->journal, journal.get());
    EXPECT_FALSE(shoe->awokeBeforeInjection);
    // One call in total, although the component sits below an inactive object and both scenes have
    // been loaded since.
    EXPECT_EQ(shoe->injections, 1);

    // The Ui container resolves the Game scene's bindings; its hierarchy binding finds the
    // inactive HUD, whose injection methods ran base first.
    auto hud = ui->Resolve<HudController>();
    // The Ui installer does not bind LevelController, so this reference can only come from the
    // parent container. Matching addresses show that no second controller was made.
    EXPECT_EQ(&hud->level, level.get());
    auto* badge = dynamic_cast<BadgeView*>(&hud->view);
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->base, level.get());
    EXPECT_EQ(badge->journal, journal.get());
    // Loading two scenes adds just "hud init". A second "app init" would mean that the
    // application's entry points had been started again by a child container.
    EXPECT_EQ(journal->lines, (std::vector<std::string>{"app init", "hud init"}));
}

TEST_F(ContextTest, TicksFollowTheFramePhasesAndStopWhenTheSceneUnloads)
{
    LoadGameAndUi();
    auto level = project.SceneContainer("Game")->Resolve<LevelController>();
    // Some ticks may already have happened during the loading frames, so the test measures from
    // here and expects exactly 3 more for 3 frames.
    const int ticks = level->ticks;
    Frames(3);
    EXPECT_EQ(level->ticks, ticks + 3);
    EXPECT_EQ(level->lateTicks, level->ticks);
    EXPECT_EQ(level->fixedTicks, level->ticks); // one fixed step per 0.02 s frame

    auto journal = project.Container()->Resolve<Journal>();
    scenes().UnloadSceneAsync("Game");
    Frames(1);
    EXPECT_EQ(project.SceneContainer("Game"), nullptr);
    EXPECT_EQ(journal->lines.back(), "level dispose");
    // Taken after the unload has been processed, so a tick from the unloading frame itself does
    // not matter; three more frames must leave the count unchanged.
    const int stopped = level->ticks;
    Frames(3);
    EXPECT_EQ(level->ticks, stopped);
}

// Teardown is expected to run opposite to the build: Ui depends on Game and Game on the
// application, so children are disposed while the objects they refer to still exist.
TEST_F(ContextTest, DisposingTheProjectDisposesScenesFirstThenTheApplication)
{
    LoadGameAndUi();
    // Fetched before Dispose because Container() is null afterwards, and the journal is still
    // needed to read the messages.
    auto journal = project.Container()->Resolve<Journal>();
    project.Dispose();
    EXPECT_EQ(journal->lines, (std::vector<std::string>{"app init", "hud init", "hud dispose",
                                                        "level dispose", "app dispose"}));
    EXPECT_EQ(project.Container(), nullptr);
}

TEST_F(ContextTest, AUiSceneWithoutItsParentSceneFailsWithAClearError)
{
    TestSupport::LogCapture log;
    project.Build();
    // Game is deliberately not requested, so the parent named by the Ui context cannot be found.
    // The failure is expected in the log and as a null container, not as an exception out of
    // Frames.
    scenes().LoadSceneAsync("Ui", Engine::LoadSceneMode::Additive);
    Frames(5);
    EXPECT_TRUE(log.ContainsError("names scene \"Game\" as the parent of its container"));
    EXPECT_EQ(project.SceneContainer("Ui"), nullptr);
}

// --- Templates, components, factories and pools ----------------------------------------------

class Label : public Component
{
public:
    void Inject(Di::DiContainer& container) override
    {
        Component::Inject(container);
        Di::CallConstruct(container, this, &Label::Construct);
    }
    void Construct(Journal& j) { journal = &j; }
    // The pointer is set by Construct alone, so a non-null value here means that injection came
    // before waking.
    void Awake() override { awokeInjected = journal != nullptr; }
    Journal* journal = nullptr;
    bool awokeInjected = false;
};

class Tile : public Component
{
public:
    void Inject(Di::DiContainer& container) override
    {
        Component::Inject(container);
        Di::CallConstruct(container, this, &Tile::Construct);
    }
    // The name comes from the argument of Create and the Journal from the container, so one
    // injection method mixes both sources.
    void Construct(const std::string& good, Journal&) { name = good; }
    std::string name;
};

// The last template argument is the product; the ones before it are the parameter types of Create.
class TileFactory : public Di::PlaceholderFactory<std::string, Tile>
{
};

class Slot : public Di::Injected<Slot, Component>
{
public:
    void Construct(Journal& j) { journal = &j; }
    // Lets the pool test see whether an item was ever enabled, which its current active state
    // alone would not reveal.
    void OnEnable() override { ++enables; }
    Journal* journal = nullptr;
    std::string name;
    int enables = 0;
};

class SlotPool : public Di::MonoMemoryPool<std::string, Slot>
{
protected:
    // Applies the argument of Spawn to the item. It has to overwrite the name on every use, since
    // a reused slot still carries the previous one: "boot" must become "sole".
    void Reinitialize(std::string good, Slot& slot) override { slot.name = good; }
};

// Adds component templates and brings the Game scene up in the constructor, so its tests begin
// with a ready Game container. The base constructor has already registered the scene and the
// installer by then.
class TemplateTest : public ContextTest
{
protected:
    TemplateTest()
    {
        Engine::Resources::RegisterTemplate("Window",
                                            [](Engine::Transform* parent)
                                            {
                                                auto* root = SceneObject::Create("Window", parent);
                                                root->AddComponent<Label>();
                                                auto* child =
                                                    SceneObject::Create("Hidden", &root->GetTransform());
                                                child->AddComponent<Label>();
                                                // Leaves the tree with one active and one inactive
                                                // Label, so the test can tell whether injection also
                                                // reaches inactive children.
                                                child->SetActive(false);
                                                return root;
                                            });
        Engine::Resources::RegisterTemplate("Tile",
                                            [](Engine::Transform* parent)
                                            {
                                                auto* root = SceneObject::Create("Tile", parent);
                                                // A second component next to the product, used to
                                                // check that the whole tree is injected and not just
                                                // the Tile that the factory returns.
                                                root->AddComponent<Label>();
                                                root->AddComponent<Tile>();
                                                return root;
                                            });
        Engine::Resources::RegisterTemplate("Slot",
                                            [](Engine::Transform* parent)
                                            {
                                                auto* root = SceneObject::Create("Slot", parent);
                                                root->AddComponent<Slot>();
                                                return root;
                                            });
        project.Build();
        scenes().LoadSceneAsync("Game", Engine::LoadSceneMode::Additive);
        Frames(5);
        // Looked up after the frames have run, because the container does not exist when the load
        // is merely requested.
        game = project.SceneContainer("Game");
    }
    // Shares ownership of the Game container. As a member of the derived fixture it is released
    // before the project and runtime of the base.
    std::shared_ptr<Di::DiContainer> game;
};

TEST_F(TemplateTest, InstantiatedTreesAreInjectedBeforeTheyWakeAndLandInTheContainersScene)
{
    SceneObject* window = game->InstantiatePrefabResource("Window");
    EXPECT_EQ(window->GetScene(), scenes().GetSceneByName("Game")); // not the active scene
    EXPECT_NE(scenes().GetActiveScene(), scenes().GetSceneByName("Game"));
    EXPECT_TRUE(window->GetComponent<Label>()->awokeInjected);
    // The hidden child is inactive, so its Awake flag would say nothing; the injected pointer is
    // checked instead.
    EXPECT_NE(window->Find("Hidden")->GetComponent<Label>()->journal, nullptr);

    auto* holder = SceneObject::Create("Holder");
    Label& added = game->InstantiateComponent<Label>(*holder);
    EXPECT_TRUE(added.awokeInjected);

    // A template without the asked-for component fails and leaves nothing behind.
    const auto roots = scenes().GetSceneByName("Game")->RootObjects().size();
    // Window holds only Label components, so asking it for a Tile must fail. The id keeps this
    // binding apart from any Tile binding without one.
    game->Bind<Tile>().WithId("broken").FromComponentInNewPrefabResource("Window");
    // A plain EXPECT_THROW could not look at the text, and the message has to name both the
    // missing component and the template.
    try
    {
        game->Resolve<Tile>("broken");
        FAIL() << "resolved a component the template does not have";
    }
    catch (const Di::DiError& error)
    {
        EXPECT_NE(std::string(error.what()).find("Tile component in the template \"Window\""),
                  std::string::npos)
            << error.what();
    }
    EXPECT_EQ(scenes().GetSceneByName("Game")->RootObjects().size(), roots);
}

TEST_F(TemplateTest, ADestroyedSingleComponentIsNotHandedOut)
{
    game->Bind<Label>().FromNewComponentOnNewSceneObject("Lonely").AsSingle();
    Label* label = game->Resolve<Label>().get();
    EXPECT_EQ(label->GetSceneObject().Name(), "Lonely");
    EXPECT_EQ(label->journal, project.Container()->Resolve<Journal>().get());
    // The object dies at once while the single binding has already produced it. Resolving again
    // must throw instead of returning a pointer to the dead component or quietly making another.
    Engine::Object::DestroyImmediate(&label->GetSceneObject());
    EXPECT_THROW(game->Resolve<Label>(), Di::DiError);
}

TEST_F(TemplateTest, ComponentFactoryPassesCreateArgumentsToTheProduct)
{
    game->BindFactory<Tile, TileFactory>().FromComponentInNewPrefabResource("Tile");
    auto factory = game->Resolve<TileFactory>();
    Tile* boot = factory->Create("boot");
    Tile* sole = factory->Create("sole");
    EXPECT_EQ(boot->name, "boot");
    EXPECT_EQ(sole->name, "sole");
    // Every Create has to build its own tree, so the two tiles sit on different scene objects.
    EXPECT_NE(&boot->GetSceneObject(), &sole->GetSceneObject());
    EXPECT_TRUE(boot->GetSceneObject().GetComponent<Label>()->awokeInjected);
}

TEST_F(TemplateTest, ComponentPoolMakesItsInitialItemsIdleUnderItsGroupAndReusesThem)
{
    // A container of the Game scene (its parent's scene), started with the pool bound.
    Di::DiContainer container("Pools", game);
    container.BindMemoryPool<Slot, SlotPool>()
        .WithInitialSize(3)
        .FromComponentInNewPrefabResource("Slot")
        .UnderTransformGroup("ObjectPool");
    // The pool must be bound before this call, because Start is what makes the three initial
    // items.
    container.Start();
    auto pool = container.Resolve<SlotPool>();
    auto* group = scenes().GetSceneByName("Game")->Find("ObjectPool");
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(pool->NumInactive(), 3u);
    ASSERT_EQ(group->GetTransform().ChildCount(), 3);
    for (const auto& child : group->Children())
    {
        EXPECT_FALSE(child->IsActiveSelf());
        // Injected, but an idle item was never enabled.
        EXPECT_NE(child->GetComponent<Slot>()->journal, nullptr);
        EXPECT_EQ(child->GetComponent<Slot>()->enables, 0);
    }

    // Stands for a place outside the pool's group, where a user of the pool would put a spawned
    // slot.
    auto* content = SceneObject::Create("Content");
    Slot* slot = pool->Spawn("boot");
    EXPECT_TRUE(slot->GetSceneObject().IsActiveSelf());
    // Exactly one enable: it comes from this Spawn, since the count was 0 while the item was idle.
    EXPECT_EQ(slot->enables, 1);
    EXPECT_EQ(slot->name, "boot");
    slot->GetTransform().SetParent(&content->GetTransform(), false);
    // The slot is under Content at this moment, so Despawn has to deactivate it and also move it
    // back to the group.
    pool->Despawn(slot);
    EXPECT_FALSE(slot->GetSceneObject().IsActiveSelf());
    EXPECT_EQ(slot->GetTransform().GetParent(), &group->GetTransform());
    // Two other items are idle as well, so getting this one back means that the most recently
    // returned item goes out first.
    EXPECT_EQ(pool->Spawn("sole"), slot);
    EXPECT_EQ(slot->name, "sole");
    EXPECT_EQ(pool->NumTotal(), 3u);

    // An idle item destroyed with its object is dropped, not handed out.
    Slot* idle = pool->Spawn("a");
    pool->Despawn(idle);
    Engine::Object::DestroyImmediate(&idle->GetSceneObject());
    Slot* fresh = pool->Spawn("b");
    // Compares addresses only; the destroyed slot is not dereferenced.
    EXPECT_NE(fresh, idle);
    EXPECT_EQ(fresh->name, "b");
    // The slot named "sole" and the fresh one are out. The destroyed item was idle and does not
    // count.
    EXPECT_EQ(pool->NumActive(), 2u);
}

} // namespace

namespace
{
struct Unbound
{
};

// Needs what nothing binds, so its injection fails.
class Needy : public Di::Injected<Needy, Component>
{
public:
    void Construct(Unbound&) {}
    void Awake() override { ++awakened; }
    // Static because the instances are meant to be destroyed, so the count must not live in one.
    // It also outlasts a test, hence the reset before use.
    static inline int awakened = 0;
};

// Every kind of entry point, as a scene component.
class Ticker : public Component,
               public Di::IInitializable,
               public Di::ITickable,
               public Di::ILateTickable,
               public Di::IFixedTickable,
               public Di::IDisposable
{
public:
    // The vector is passed through AddComponent, which forwards its argument to this constructor.
    explicit Ticker(std::vector<std::string>& calls) : calls_(calls) {}
    void Initialize() override { calls_.push_back("init"); }
    void Tick() override { calls_.push_back("tick"); }
    void LateTick() override { calls_.push_back("late"); }
    void FixedTick() override { calls_.push_back("fixed"); }
    void Dispose() override { calls_.push_back("dispose"); }

private:
    // Refers to the test's own vector, so the record can still be read after the component has
    // been destroyed.
    std::vector<std::string>& calls_;
};

// Throws from its entry point. Start is expected to log the failure and return normally, leaving
// the other entry points working.
struct FailingInit : Di::IInitializable
{
    void Initialize() override { throw std::runtime_error("init failed"); }
};
} // namespace

// Covers two routes to the same failure: a component added to an existing object, and a whole tree
// made from a template. In the first the holder must survive without the component; in the second
// the tree itself must go.
TEST_F(TemplateTest, AFailedInjectionLeavesNothingBehindAndWakesNothing)
{
    Engine::Resources::RegisterTemplate("Needy",
                                        [](Engine::Transform* parent)
                                        {
                                            auto* root = SceneObject::Create("Needy", parent);
                                            root->AddComponent<Needy>();
                                            return root;
                                        });
    Needy::awakened = 0;
    auto* holder = SceneObject::Create("Holder");
    EXPECT_THROW(game->InstantiateComponent<Needy>(*holder), Di::DiError);
    EXPECT_EQ(holder->GetComponent<Needy>(), nullptr);
    const auto roots = scenes().GetSceneByName("Game")->RootObjects().size();
    EXPECT_THROW(game->InstantiatePrefabResource("Needy"), Di::DiError);
    EXPECT_EQ(scenes().GetSceneByName("Game")->RootObjects().size(), roots);
    // Gives a wake-up that was merely postponed the chance to happen, so the zero below is not
    // just a matter of timing.
    Frames(2);
    EXPECT_EQ(Needy::awakened, 0);
}

TEST(EntryPointLifetime, EntryPointsWhoseObjectDiedAreNeitherTickedNorDisposedAndInitializeIsGuarded)
{
    Engine::Runtime runtime;
    std::vector<std::string> calls;
    auto* object = SceneObject::Create("Ticker");
    object->AddComponent<Ticker>(calls);
    Di::DiContainer container("scene");
    // Binds only the interfaces, so the container reaches the component through its entry points
    // and not as a Ticker.
    container.BindInterfacesTo<Ticker>().FromComponentInHierarchy().AsSingle();
    container.BindInterfacesTo<FailingInit>().AsSingle();
    TestSupport::LogCapture log;
    container.Start();
    EXPECT_TRUE(log.ContainsError("init failed"));
    container.Tick();
    container.LateTick();
    container.FixedTick();
    EXPECT_EQ(calls, (std::vector<std::string>{"init", "tick", "late", "fixed"}));

    // The container keeps its bindings while the component behind them is gone, which is the state
    // the calls below have to cope with.
    Engine::Object::DestroyImmediate(object);
    container.Tick();
    container.LateTick();
    container.FixedTick();
    container.Dispose();
    // Still the four calls from before: no further ticks after the object died, and no "dispose"
    // either, although the container itself was disposed.
    EXPECT_EQ(calls.size(), 4u);
}

namespace
{
struct NeedsUnbound
{
    using Dependencies = Di::Ctor<Unbound&>;
    explicit NeedsUnbound(Unbound&) {}
};

// Used twice in the failing scene, once placed by the scene itself and once made by the installer,
// so a single static count covers both.
class Sleeper : public Component
{
public:
    void Awake() override { ++awakened; }
    static inline int awakened = 0;
};

struct CountingTick : Di::ITickable
{
    void Tick() override { ++ticks; }
    // Static because a test cannot reach the instance once its container has failed to build.
    static inline int ticks = 0;
};

// Makes a scene object and a tickable, then fails on a missing binding.
class BrokenInstaller : public Di::MonoInstaller
{
public:
    void InstallBindings(Di::DiContainer& container) override
    {
        // The two bindings that can succeed come ahead of the one that cannot, so there is
        // something to undo when NeedsUnbound fails for want of an Unbound.
        container.Bind<Sleeper>().FromNewComponentOnNewSceneObject().AsSingle().NonLazy();
        container.BindInterfacesTo<CountingTick>().AsSingle().NonLazy();
        container.Bind<NeedsUnbound>().AsSingle().NonLazy();
    }
};
} // namespace

TEST_F(ContextTest, ASceneWhoseContainerFailsIsReportedAsTheLoadsErrorAndNothingOfItRuns)
{
    scenes().RegisterScene("Broken",
                           [](Engine::Scene&)
                           {
                               auto* context = SceneObject::Create("SceneContext");
                               auto& scene = context->AddComponent<Di::SceneContext>();
                               scene.AddInstaller(context->AddComponent<BrokenInstaller>());
                               // Belongs to the scene and not to the installer; it shows that the
                               // failure also keeps ordinary components of the scene from waking.
                               SceneObject::Create("Sleeper")->AddComponent<Sleeper>();
                           });
    project.Build();
    // The counters are static, so they are set to zero before the load to make the checks
    // independent of earlier tests.
    Sleeper::awakened = 0;
    CountingTick::ticks = 0;
    TestSupport::LogCapture log;
    // The handle is kept because the load is expected to finish as failed: IsDone and HasFailed
    // are both true, and Error carries the reason.
    auto load = scenes().LoadSceneAsync("Broken", Engine::LoadSceneMode::Additive);
    Frames(5);
    EXPECT_TRUE(load->IsDone());
    ASSERT_TRUE(load->HasFailed());
    // The text has to name the missing type, so that the cause can be found from the load's error
    // alone.
    EXPECT_NE(load->Error().find("Unbound"), std::string::npos) << load->Error();
    EXPECT_TRUE(log.ContainsError("Scene failed to load: Broken"));
    EXPECT_FALSE(log.Contains("Scene loaded: Broken"));
    EXPECT_EQ(scenes().GetSceneByName("Broken"), nullptr);
    EXPECT_EQ(Sleeper::awakened, 0) << "no component of the scene wakes uninjected";
    EXPECT_EQ(project.SceneContainer("Broken"), nullptr);
    // Further frames after the failed load, in which a tickable left registered by the broken
    // container would raise the count above 0.
    Frames(3);
    EXPECT_EQ(CountingTick::ticks, 0) << "nothing of the scene is ticked";

    // The next load goes on as usual.
    scenes().LoadSceneAsync("Game", Engine::LoadSceneMode::Additive);
    Frames(5);
    EXPECT_NE(project.SceneContainer("Game"), nullptr);
}
