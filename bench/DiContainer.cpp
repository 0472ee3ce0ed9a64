// Costs of the injection container: one resolve of a created single, one transient with five
// dependencies, and building an application container of about forty mixed bindings.

#include "Engine/Di/BindBuilders.h"

#include <benchmark/benchmark.h>
#include <string>

namespace Di = Engine::Di;

namespace
{
// Each N makes a distinct type, so IPart<0> to IPart<4> can be bound separately and resolved
// independently of one another.
template <int N> struct IPart
{
    virtual ~IPart() = default;
    virtual int Value() const = 0;
};

template <int N> struct Part : IPart<N>
{
    int Value() const override { return N; }
};

// The Ctor list repeats the constructor's parameter types in the same order, and the two must be
// changed together. It mixes references, a shared_ptr and a const reference, so one resolve
// exercises several ways of passing a dependency. With the bindings of BindParts, sum is 0 + 1 + 2
// + 3 + 4 = 10.
struct Five
{
    using Dependencies =
        Di::Ctor<IPart<0>&, IPart<1>&, IPart<2>&, std::shared_ptr<IPart<3>>, const IPart<4>&>;
    Five(IPart<0>& a, IPart<1>& b, IPart<2>& c, std::shared_ptr<IPart<3>> d, const IPart<4>& e)
        : sum(a.Value() + b.Value() + c.Value() + d->Value() + e.Value())
    {
    }
    int sum;
};

void BindParts(Di::DiContainer& container)
{
    container.Bind<IPart<0>>().To<Part<0>>().AsSingle();
    container.Bind<IPart<1>>().To<Part<1>>().AsSingle();
    container.Bind<IPart<2>>().To<Part<2>>().AsSingle();
    container.Bind<IPart<3>>().To<Part<3>>().AsSingle();
    container.Bind<IPart<4>>().To<Part<4>>().AsSingle();
}

void ResolveSingle(benchmark::State& state)
{
    Di::DiContainer container("Bench");
    BindParts(container);
    // Creates the single before timing starts, so that the loop measures only lookups of an
    // existing object.
    container.Resolve<IPart<2>>();
    for (auto _ : state)
        benchmark::DoNotOptimize(container.Resolve<IPart<2>>());
}
BENCHMARK(ResolveSingle);

void TransientWithFiveDependencies(benchmark::State& state)
{
    Di::DiContainer container("Bench");
    BindParts(container);
    container.Bind<Five>().AsTransient();
    // The untimed resolve brings the five singles into being. Each timed pass then pays for a new
    // Five and for finding its parts, not for making them.
    container.Resolve<Five>();
    for (auto _ : state)
        benchmark::DoNotOptimize(container.Resolve<Five>());
}
BENCHMARK(TransientWithFiveDependencies);

// --- A realistic application container ---------------------------------------------------------

struct Journal
{
    int calls = 0;
};

// Holds the journal by reference, so the Journal must outlive every container that builds one of
// these.
template <int N> struct Service
{
    using Dependencies = Di::Ctor<Journal&>;
    explicit Service(Journal& j) : journal(j) {}
    Journal& journal;
};

// Needs the Service with the same N, so a Service<N> binding must exist for every EntryService<N>
// that is bound. The constructor leaves that parameter unnamed because it matters only as a
// dependency to resolve. All three callbacks raise the same shared counter.
template <int N> struct EntryService : Di::IInitializable, Di::ITickable, Di::IDisposable
{
    using Dependencies = Di::Ctor<Journal&, Service<N>&>;
    EntryService(Journal& j, Service<N>&) : journal(j) {}
    void Initialize() override { ++journal.calls; }
    void Tick() override { ++journal.calls; }
    void Dispose() override { ++journal.calls; }
    Journal& journal;
};

struct INetwork
{
    virtual ~INetwork() = default;
};
template <int N> struct Network : INetwork
{
};
// These namespace-scope objects are constructed before main starts the benchmarks, so the
// implementations are registered by the time InstallApplication asks for all of them.
const Di::RegisterImplementation<INetwork, Network<0>> network0;
const Di::RegisterImplementation<INetwork, Network<1>> network1;
const Di::RegisterImplementation<INetwork, Network<2>> network2;
const Di::RegisterImplementation<INetwork, Network<3>> network3;

struct Analytics
{
    using Dependencies = Di::Ctor<std::vector<std::shared_ptr<INetwork>>, Journal&>;
    // The vector arrives by value and is moved into the member, which avoids copying the
    // shared_ptrs a second time.
    Analytics(std::vector<std::shared_ptr<INetwork>> all, Journal&) : networks(std::move(all)) {}
    std::vector<std::shared_ptr<INetwork>> networks;
};

// Both parameters are strings, so exchanging them would still compile but would change key, which
// joins the first to the second.
struct Adapter
{
    using Dependencies = Di::Ctor<std::string, std::string>;
    Adapter(std::string ios, std::string android) : key(ios + android) {}
    std::string key;
};

struct Command
{
    using Dependencies = Di::Ctor<Service<0>&>;
    explicit Command(Service<0>&) {}
};
class CommandFactory : public Di::PlaceholderFactory<Command>
{
};

struct Bullet
{
};
class BulletPool : public Di::MemoryPool<Bullet>
{
};

struct Tip
{
    bool show = false;
};

// The fold over the comma operator expands to one Bind call per index, run from left to right. An
// integer sequence of 20 therefore binds Service<0> to Service<19>.
template <int... N> void BindServices(Di::DiContainer& container, std::integer_sequence<int, N...>)
{
    (container.Bind<Service<N>>().AsSingle(), ...);
}

template <int... N> void BindEntryPoints(Di::DiContainer& container, std::integer_sequence<int, N...>)
{
    (container.BindInterfacesAndSelfTo<EntryService<N>>().AsSingle(), ...);
}

// The container is given the caller's journal, which must stay alive as long as the container
// does. The 20 services, 8 entry services, 3 networks and 9 further calls add up to 40
// registrations. The entry services take indices 0 to 7, which lie inside the services' 0 to 19,
// so each finds its dependency.
void InstallApplication(Di::DiContainer& container, Journal& journal)
{
    container.Bind<Journal>().FromInstance(journal);
    container.Bind<Di::SignalBus>().AsSingle();
    container.DeclareSignal<Tip>();
    BindServices(container, std::make_integer_sequence<int, 20>{});   // 20 lazy singles
    BindEntryPoints(container, std::make_integer_sequence<int, 8>{}); // 8 under type and interfaces
    container.BindAllImplementationsOf<INetwork>().Except<Network<3>>().AsSingle(); // 3
    container.Bind<Analytics>().AsSingle().NonLazy();
    container.Bind<Adapter>().AsSingle().WithArguments("0123abcd", "4567ef01");
    // Service<0> already has a plain binding from BindServices; the id tells this second one
    // apart.
    container.Bind<Service<0>>().WithId("spare").AsTransient();
    container.BindFactory<Command, CommandFactory>();
    container.BindMemoryPool<Bullet, BulletPool>().WithInitialSize(4);
    container.Bind<Service<1>>().WithId("ui").AsSingle().WhenInjectedInto<Command>();
}

// Times the whole life of a container: construction, bindings, start, one tick, disposal and
// destruction. The journal is declared outside the loop, so it outlives each container and its
// count runs on across iterations.
void BuildApplicationContainer(benchmark::State& state)
{
    Journal journal;
    for (auto _ : state)
    {
        Di::DiContainer container("Application");
        InstallApplication(container, journal);
        container.Start();
        container.Tick();
        container.Dispose();
    }
    benchmark::DoNotOptimize(journal.calls);
}
BENCHMARK(BuildApplicationContainer);

} // namespace

BENCHMARK_MAIN();
