/*
 * Binds types in containers and checks which objects come out, how long they are shared and which
 * errors are raised. A type names its constructor parameters in a Dependencies alias; the
 * container resolves each of them, looking through its parents as well, and passes them in.
 * Objects that implement the entry point interfaces are driven by the container after Start and
 * disposed with it. Most helper types here either record what happens to them in a Journal or
 * report a name, so that a test can tell which binding was used.
 */
#include "Engine/Di/BindBuilders.h"
#include "Support/LogCapture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Di = Engine::Di;

namespace
{
struct IService
{
    virtual ~IService() = default;
    virtual std::string Who() const = 0;
};

struct Service : IService
{
    std::string Who() const override { return "service"; }
};

struct OtherService : IService
{
    std::string Who() const override { return "other"; }
};

// The default 0 tells a freshly created object from one that a test has configured.
struct Settings
{
    int value = 0;
};

struct Consumer
{
    using Dependencies = Di::Ctor<IService&, const Settings&>;
    // Keeps the service by reference but copies the number. The types in Dependencies stand in the
    // same order as these parameters.
    Consumer(IService& s, const Settings& settings) : service(s), value(settings.value) {}
    IService& service;
    int value;
};

TEST(DiContainer, SceneSeesApplicationAndUiSeesGameBindings)
{
    auto application = std::make_shared<Di::DiContainer>("Application");
    application->Bind<Settings>().FromInstance(std::make_shared<Settings>(Settings{7}));
    auto game = std::make_shared<Di::DiContainer>("Game", application);
    game->Bind<IService>().To<Service>().AsSingle();
    Di::DiContainer ui("Ui", game);
    // Neither dependency is bound here: the service comes from "Game", one level up, and the
    // settings from "Application", two levels up.
    ui.Bind<Consumer>().AsSingle();

    auto consumer = ui.Resolve<Consumer>();
    EXPECT_EQ(consumer->value, 7);
    // Equal addresses show that the single belongs to the container that binds it and is not
    // created again for a child.
    EXPECT_EQ(&consumer->service, game->Resolve<IService>().get());
    // A parent never sees its children's bindings.
    EXPECT_FALSE(application->HasBinding<IService>());
    // TryResolve answers null for a type without a binding, where Resolve throws.
    EXPECT_EQ(application->TryResolve<Consumer>(), nullptr);
}

TEST(DiContainer, SingleIsSharedTransientIsNewAndLivesWithItsHolder)
{
    Di::DiContainer container("Test");
    container.Bind<IService>().To<Service>().AsSingle();
    container.Bind<Settings>().AsTransient();
    EXPECT_EQ(container.Resolve<IService>(), container.Resolve<IService>());
    // Both results stay alive until the comparison is done, so the second object cannot reuse the
    // address of the first.
    EXPECT_NE(container.Resolve<Settings>(), container.Resolve<Settings>());

    // The transient Settings handed to Consumer by reference must stay valid.
    container.Bind<Consumer>().AsTransient();
    auto consumer = container.Resolve<Consumer>();
    EXPECT_EQ(consumer->value, 0);
}

TEST(DiContainer, MissingBindingNamesTypeContainerChainAndRequester)
{
    auto application = std::make_shared<Di::DiContainer>("Application");
    Di::DiContainer scene("Game", application);
    // Binding succeeds although the dependencies are missing; they are looked up when the object
    // is needed.
    scene.Bind<Consumer>().AsSingle();
    try
    {
        scene.Resolve<Consumer>();
        FAIL() << "resolved without a binding of IService";
    }
    catch (const Di::DiError& error)
    {
        const std::string text = error.what();
        EXPECT_NE(text.find("Cannot resolve (anonymous namespace)::IService"), std::string::npos) << text;
        // The containers searched are listed from the one that was asked outwards to its parent.
        EXPECT_NE(text.find("\"Game\" <- \"Application\""), std::string::npos) << text;
        EXPECT_NE(text.find("needed by (anonymous namespace)::Consumer"), std::string::npos) << text;
    }
}

struct Loop;
// Needs Loop while Loop needs Ring, so neither can be built first. One asks through a shared
// pointer and the other through a reference, so the circle runs through both forms. The forward
// declaration is enough for the pointer.
struct Ring
{
    using Dependencies = Di::Ctor<std::shared_ptr<Loop>>;
    explicit Ring(std::shared_ptr<Loop>) {}
};
struct Loop
{
    using Dependencies = Di::Ctor<Ring&>;
    explicit Loop(Ring&) {}
};
// Has a single text parameter, so a number among its arguments finds no taker.
struct NeedsText
{
    using Dependencies = Di::Ctor<std::string>;
    explicit NeedsText(std::string) {}
};

TEST(DiContainer, ContractErrorsAreReported)
{
    // A named action that must throw a DiError, with a part of the message that identifies the
    // reason.
    struct Case
    {
        const char* name;
        std::function<void(Di::DiContainer&)> act;
        const char* message;
    };
    const std::vector<Case> cases = {
        {"two general bindings",
         [](Di::DiContainer& c)
         {
             // Neither binding has an id or a condition, so nothing could choose between them.
             c.Bind<IService>().To<Service>();
             c.Bind<IService>().To<OtherService>();
             c.Resolve<IService>();
         },
         "2 bindings match"},
        {"abstract without a concrete type",
         [](Di::DiContainer& c)
         {
             // IService has a pure virtual method and no To names a class to create in its place.
             c.Bind<IService>().AsSingle();
             c.Resolve<IService>();
         },
         "without a way to create it"},
        {"circular constructors",
         [](Di::DiContainer& c)
         {
             c.Bind<Ring>().AsSingle();
             c.Bind<Loop>().AsSingle();
             c.Resolve<Ring>();
         },
         "Circular dependency"},
        {"argument of a type nobody takes",
         [](Di::DiContainer& c)
         {
             // "text" converts to the string parameter, which leaves 5 over; it is reported
             // instead of being dropped silently.
             c.Bind<NeedsText>().WithArguments("text", 5);
             c.Resolve<NeedsText>();
         },
         "were not used by its constructor"},
        {"instance that is null",
         [](Di::DiContainer& c) { c.Bind<Settings>().FromInstance(std::shared_ptr<Settings>()); },
         "was given no object"},
        {"started twice",
         [](Di::DiContainer& c)
         {
             c.Start();
             c.Start();
         },
         "started twice"},
    };
    for (const auto& testCase : cases)
    {
        // A new container for each case keeps the bindings and the started state of one from
        // affecting the next.
        Di::DiContainer container("Test");
        try
        {
            testCase.act(container);
            // Records the failure without leaving the test, so the remaining cases still run.
            ADD_FAILURE() << testCase.name << ": no error";
        }
        catch (const Di::DiError& error)
        {
            EXPECT_NE(std::string(error.what()).find(testCase.message), std::string::npos)
                << testCase.name << ": " << error.what();
        }
    }
}

// Two parameters of the same type, which only the order of the arguments can tell apart.
struct Pair
{
    using Dependencies = Di::Ctor<std::string, std::string, int>;
    Pair(std::string a, std::string b, int n) : first(std::move(a)), second(std::move(b)), number(n) {}
    std::string first, second;
    int number;
};

TEST(DiContainer, ArgumentsFillParametersByTypeInOrder)
{
    Di::DiContainer container("Test");
    // The literal becomes a string and takes the first text parameter, "android-key" takes the
    // second, and 3 goes to the number.
    container.Bind<Pair>().AsSingle().WithArguments("ios-key", std::string("android-key"), 3);
    auto pair = container.Resolve<Pair>();
    EXPECT_EQ(pair->first, "ios-key");
    EXPECT_EQ(pair->second, "android-key");
    EXPECT_EQ(pair->number, 3);

    // Builds a separate object from these arguments; the single bound above, with its number 3, is
    // not returned.
    auto made = container.Instantiate<Pair>(std::string("a"), std::string("b"), 9);
    EXPECT_EQ(made->second, "b");
    EXPECT_EQ(made->number, 9);
}

struct IClaimCommand
{
    virtual ~IClaimCommand() = default;
    virtual std::string Kind() const = 0;
};
struct AchievementClaim : IClaimCommand
{
    std::string Kind() const override { return "achievement"; }
};
struct DailyClaim : IClaimCommand
{
    std::string Kind() const override { return "daily"; }
};
struct GeneralClaim : IClaimCommand
{
    std::string Kind() const override { return "general"; }
};
// The number serves only to make distinct types, so that conditions on the requesting class have
// something to tell apart.
template <int N> struct Claimer
{
    using Dependencies = Di::Ctor<IClaimCommand&>;
    explicit Claimer(IClaimCommand& c) : command(c) {}
    IClaimCommand& command;
};
// Asks for the same type twice, once under an id and once without, so mixing up the two bindings
// would show.
struct Holder
{
    using Dependencies = Di::Ctor<Di::Id<"pool_holder", Settings&>, Settings&>;
    Holder(Settings& a, Settings& b) : named(a), plain(b) {}
    Settings& named;
    Settings& plain;
};

TEST(DiContainer, WhenInjectedIntoAndWithIdSelectTheBinding)
{
    Di::DiContainer container("Test");
    container.Bind<IClaimCommand>().To<AchievementClaim>().AsSingle().WhenInjectedInto<Claimer<1>>();
    container.Bind<IClaimCommand>().To<DailyClaim>().AsSingle().WhenInjectedInto<Claimer<2>>();
    // Claimer itself has no binding: Instantiate creates it directly and still counts it as the
    // requester when conditions are compared.
    EXPECT_EQ(container.Instantiate<Claimer<1>>()->command.Kind(), "achievement");
    EXPECT_EQ(container.Instantiate<Claimer<2>>()->command.Kind(), "daily");
    // Both bindings exist but are reserved for other requesters, so for this one there is nothing
    // to resolve.
    EXPECT_THROW(container.Instantiate<Claimer<3>>(), Di::DiError);

    // A conditional binding wins over a general one; everyone else gets the general one.
    container.Bind<IClaimCommand>().To<GeneralClaim>().AsSingle();
    EXPECT_EQ(container.Instantiate<Claimer<1>>()->command.Kind(), "achievement");
    EXPECT_EQ(container.Instantiate<Claimer<3>>()->command.Kind(), "general");

    Settings named{1}, plain{2};
    // An object passed by reference is borrowed: the container hands out this very one, as the
    // address checks below require, and makes no copy.
    container.Bind<Settings>().WithId("pool_holder").FromInstance(named);
    container.Bind<Settings>().FromInstance(plain);
    auto holder = container.Instantiate<Holder>();
    EXPECT_EQ(&holder->named, &named);
    EXPECT_EQ(&holder->plain, &plain);
    EXPECT_EQ(container.Resolve<Settings>("pool_holder").get(), &named);
    // An unknown id finds nothing, even though a binding without an id exists; there is no
    // fallback to it.
    EXPECT_EQ(container.TryResolve<Settings>("other"), nullptr);
}

// Shows three parameter forms that need no binding: a plain pointer is null when nothing is bound,
// a vector collects every match and may be empty, and a container reference receives the container
// doing the work.
struct Optional
{
    using Dependencies = Di::Ctor<IService*, std::vector<std::shared_ptr<IService>>, Di::DiContainer&>;
    Optional(IService* s, std::vector<std::shared_ptr<IService>> all, Di::DiContainer& c)
        : service(s), count(all.size()), container(&c)
    {
    }
    IService* service;
    std::size_t count;
    Di::DiContainer* container;
};

TEST(DiContainer, OptionalAllAndContainerForms)
{
    auto parent = std::make_shared<Di::DiContainer>("Parent");
    Di::DiContainer child("Child", parent);
    auto empty = child.Instantiate<Optional>();
    EXPECT_EQ(empty->service, nullptr);
    EXPECT_EQ(empty->count, 0u);
    // It is the container that was asked, not its parent.
    EXPECT_EQ(empty->container, &child);

    parent->Bind<IService>().To<OtherService>().AsSingle();
    child.Bind<IService>().To<Service>().AsSingle();
    // The vector gathers one service from each level. For the single pointer, a binding in the
    // child and another in the parent are not an ambiguity, or this would throw.
    EXPECT_EQ(child.Instantiate<Optional>()->count, 2u);
    auto all = child.ResolveAll<IService>();
    ASSERT_EQ(all.size(), 2u);
    // Parent bindings come before those of the child.
    EXPECT_EQ(all[0]->Who(), "other");
    EXPECT_EQ(all[1]->Who(), "service");
}

// --- Interfaces and entry points ------------------------------------------------------------

struct Journal
{
    std::vector<std::string> lines;
};

struct INetwork
{
    virtual ~INetwork() = default;
};

// The Interfaces alias lists only INetwork as something to resolve by. The entry point interfaces
// are not in it, yet the container still calls them. The text parameter has no binding and is
// filled by WithArguments, which lets two recorders be told apart.
struct Recorder : INetwork,
                  Di::IInitializable,
                  Di::ITickable,
                  Di::ILateTickable,
                  Di::IFixedTickable,
                  Di::IDisposable
{
    using Interfaces = Di::Interfaces<INetwork>;
    using Dependencies = Di::Ctor<Journal&, std::string>;
    Recorder(Journal& j, std::string n) : journal(j), name(std::move(n))
    {
        journal.lines.push_back("new " + name);
    }
    void Initialize() override { journal.lines.push_back("init " + name); }
    void Tick() override { journal.lines.push_back("tick " + name); }
    void LateTick() override { journal.lines.push_back("late " + name); }
    void FixedTick() override { journal.lines.push_back("fixed " + name); }
    void Dispose() override { journal.lines.push_back("dispose " + name); }
    Journal& journal;
    std::string name;
};

// Nobody asks for this type; it is built only because its binding says NonLazy.
struct Eager
{
    using Dependencies = Di::Ctor<Journal&>;
    explicit Eager(Journal& journal) { journal.lines.push_back("new eager"); }
};

// Bound but not requested, so "new lazy" must be absent from the journal.
struct Lazy
{
    using Dependencies = Di::Ctor<Journal&>;
    explicit Lazy(Journal& journal) { journal.lines.push_back("new lazy"); }
};

TEST(DiContainer, EntryPointsRunInBindingOrderAndDisposeInReverse)
{
    Journal journal;
    {
        // Lives in an inner scope so that its destructor disposes the objects before the journal
        // is compared. The journal is declared outside because the dispose lines are written to it
        // then.
        Di::DiContainer container("Test");
        container.Bind<Journal>().FromInstance(journal);
        container.BindInterfacesTo<Recorder>().AsSingle().WithArguments("a");
        container.Bind<Lazy>().AsSingle();
        container.Bind<Eager>().AsSingle().NonLazy();
        // Binds Recorder under its own type too, which the first recorder does not get. That is
        // why resolving Recorder finds "b" alone.
        container.BindInterfacesAndSelfTo<Recorder>().AsSingle().WithArguments("b");
        // Binding by itself constructs nothing, not even the NonLazy type.
        EXPECT_TRUE(journal.lines.empty());

        container.Start();
        container.FixedTick();
        container.Tick();
        container.LateTick();
        // Both are singles that Start has already made, so asking for them adds no further "new"
        // line.
        EXPECT_EQ(container.ResolveAll<INetwork>().size(), 2u);
        EXPECT_EQ(container.Resolve<Recorder>()->name, "b");
    }
    // Start builds the NonLazy object first, though it was bound after "a", then constructs both
    // recorders before initializing either. Each kind of tick runs through "a" and "b" in binding
    // order, and disposal goes backwards, so a later object may still rely on an earlier one.
    const std::vector<std::string> expected = {
        "new eager", "new a",  "new b",  "init a", "init b",    "fixed a",   "fixed b",
        "tick a",    "tick b", "late a", "late b", "dispose b", "dispose a",
    };
    EXPECT_EQ(journal.lines, expected);
}

struct Failing : Di::ITickable, Di::IDisposable
{
    void Tick() override { throw std::runtime_error("tick broke"); }
    void Dispose() override { throw std::runtime_error("dispose broke"); }
};

TEST(DiContainer, AFailingEntryPointIsLoggedAndTheOthersStillRunUntilDisposed)
{
    TestSupport::LogCapture log;
    Journal journal;
    Di::DiContainer container("Game");
    container.Bind<Journal>().FromInstance(journal);
    // Bound before the recorder, so its Tick throws first. The container catches and logs that,
    // and the call returns normally.
    container.BindInterfacesTo<Failing>().AsSingle();
    container.BindInterfacesTo<Recorder>().AsSingle().WithArguments("ok");
    container.Start();
    container.Tick();
    EXPECT_TRUE(log.ContainsError("Tick failed in container \"Game\": tick broke"));

    container.Dispose();
    EXPECT_TRUE(log.ContainsError("dispose broke"));
    // Disposal runs in reverse, so the recorder goes before the failing object, which throws
    // without writing to the journal.
    EXPECT_EQ(journal.lines.back(), "dispose ok");

    // A disposed container ticks no more.
    const auto count = journal.lines.size();
    container.Tick();
    container.LateTick();
    container.FixedTick();
    EXPECT_EQ(journal.lines.size(), count);
}

// Disposes its own container in the middle of a tick pass, while the container is still walking
// its entry points.
struct Quitter : Di::ITickable
{
    using Dependencies = Di::Ctor<Di::DiContainer&>;
    explicit Quitter(Di::DiContainer& c) : container(c) {}
    void Tick() override { container.Dispose(); }
    Di::DiContainer& container;
};

TEST(DiContainer, ATickThatDisposesTheContainerEndsThePass)
{
    Journal journal;
    Di::DiContainer container("Game");
    container.Bind<Journal>().FromInstance(journal);
    // Has to be bound first: the recorder's tick would otherwise have run before the container was
    // disposed.
    container.BindInterfacesTo<Quitter>().AsSingle();
    container.BindInterfacesTo<Recorder>().AsSingle().WithArguments("late");
    container.Start();
    container.Tick();
    // There is no "tick late": the pass stops once the container is disposed. "dispose late"
    // occurs once, although the destructor has yet to run at this point.
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"new late", "init late", "dispose late"}));
}

// --- Injection methods ----------------------------------------------------------------------

struct Base
{
    virtual ~Base() = default;
    // The parameter types are taken from the method pointer, and the container resolves each one.
    // Being virtual, Inject lets a container that knows only the base type reach a derived class's
    // methods.
    virtual void Inject(Di::DiContainer& container) { container.InjectMethod(this, &Base::Construct); }
    void Construct(Journal& j)
    {
        journal = &j;
        j.lines.push_back("base");
    }
    Journal* journal = nullptr;
};

struct Derived : Base
{
    void Inject(Di::DiContainer& container) override
    {
        // Must come first, because it sets journal, which Derived::Construct uses right away; in
        // the opposite order that pointer would still be null.
        Base::Inject(container);
        container.InjectMethod(this, &Derived::Construct);
    }
    // Hides Base::Construct rather than overriding it, so both run, each through its own method
    // pointer.
    void Construct(IService& s, const std::shared_ptr<Settings>& settings)
    {
        journal->lines.push_back("derived " + s.Who() + " " + std::to_string(settings->value));
    }
};

// Has neither Dependencies nor an Inject method; the container finds Construct and calls it by
// itself.
struct Plain
{
    void Construct(IService& s) { who = s.Who(); }
    std::string who;
};

TEST(DiContainer, InjectionMethodsRunBaseFirst)
{
    Journal journal;
    Di::DiContainer container("Test");
    container.Bind<Journal>().FromInstance(journal);
    container.Bind<IService>().To<Service>().AsSingle();
    container.Bind<Settings>().FromInstance(std::make_shared<Settings>(Settings{4}));

    Derived existing;
    // Fills an object the container did not create and does not own.
    container.Inject(existing);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"base", "derived service 4"}));

    container.Bind<Derived>().AsTransient();
    container.Resolve<Derived>();
    // An object made by the container gets the same treatment without a separate Inject call: two
    // lines from before plus two new ones.
    EXPECT_EQ(journal.lines.size(), 4u);

    EXPECT_EQ(container.Instantiate<Plain>()->who, "service");
}

TEST(DiContainer, FromMethodAcceptsSharedPointerOrBorrowedObject)
{
    Settings borrowed{5};
    Di::DiContainer container("Test");
    // The method returns the concrete type, which is converted to the bound interface.
    container.Bind<IService>().FromMethod([] { return std::make_shared<Service>(); }).AsSingle();
    // A plain pointer is only borrowed, so the container must not delete the local object behind
    // it. This form of the method also receives the container, which the one above leaves out.
    container.Bind<Settings>().FromMethod([&](Di::DiContainer&) { return &borrowed; });
    EXPECT_EQ(container.Resolve<IService>()->Who(), "service");
    EXPECT_EQ(container.Resolve<Settings>().get(), &borrowed);
}

} // namespace

namespace
{
struct IAnalyticsNetwork
{
    virtual ~IAnalyticsNetwork() = default;
    virtual std::string Name() const = 0;
};
struct Amplitude : IAnalyticsNetwork
{
    std::string Name() const override { return "amplitude"; }
};
struct AppMetrica : IAnalyticsNetwork
{
    std::string Name() const override { return "appmetrica"; }
};
// Implements the very interface it collects. If it were bound under that interface as well, it
// would need itself as one of its own parts.
struct AnalyticsFanOut : IAnalyticsNetwork
{
    using Dependencies = Di::Ctor<std::vector<std::shared_ptr<IAnalyticsNetwork>>>;
    explicit AnalyticsFanOut(std::vector<std::shared_ptr<IAnalyticsNetwork>> all) : networks(std::move(all))
    {
    }
    std::string Name() const override { return "fan-out"; }
    std::vector<std::shared_ptr<IAnalyticsNetwork>> networks;
};

// Registered out of name order, twice for one of them.
const Di::RegisterImplementation<IAnalyticsNetwork, AppMetrica> appMetrica;
// These objects register their type while being constructed, before any test runs, and the list
// they fill is not tied to one container.
const Di::RegisterImplementation<IAnalyticsNetwork, AnalyticsFanOut> fanOut;
const Di::RegisterImplementation<IAnalyticsNetwork, Amplitude> amplitude;
const Di::RegisterImplementation<IAnalyticsNetwork, Amplitude> amplitudeAgain;

TEST(DiContainer, EveryRegisteredImplementationButOne)
{
    Di::DiContainer container("Application");
    // Three distinct classes are registered, the repeated one counting once; leaving out the
    // fan-out gives 2.
    EXPECT_EQ(
        container.BindAllImplementationsOf<IAnalyticsNetwork>().Except<AnalyticsFanOut>().AsSingle().Count(),
        2u);
    // Bound under its own type only, so the vector it receives does not include it.
    container.Bind<AnalyticsFanOut>().AsSingle();

    auto fan = container.Resolve<AnalyticsFanOut>();
    ASSERT_EQ(fan->networks.size(), 2u);
    // The order follows the names, not the registrations: this one was registered last and still
    // comes first.
    EXPECT_EQ(fan->networks[0]->Name(), "amplitude");
    EXPECT_EQ(fan->networks[1]->Name(), "appmetrica");
    // AsSingle applies to each implementation, so a later query returns the same objects the
    // fan-out holds.
    EXPECT_EQ(container.ResolveAll<IAnalyticsNetwork>()[0], fan->networks[0]);
}
} // namespace
