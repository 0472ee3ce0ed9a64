/*
 * Runs the frame loop and moves components through Awake, OnEnable, Start, OnDisable and
 * OnDestroy. RefreshComponent() compares what a component should be with what it is, then wakes it
 * or switches it on or off; newly live ones wait in pendingStart_ until Step() calls RunStarts().
 * Destruction is either queued until late in the frame or done at once, and both ways end in
 * DestroyNow(). Hooks can destroy or change what is around them, so flags are set before a hook
 * runs and handles are checked after it.
 */
#include "Engine/Core/Runtime.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/Input.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/TypeName.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

namespace Engine
{
namespace
{
Runtime* current = nullptr;
constexpr int MaxFixedStepsPerFrame = 8;

struct ServiceEntry
{
    int order;
    RuntimeServiceFactory factory;
};

std::vector<ServiceEntry>& ServiceFactories()
{
    // A local static is built on the first call, so registering from static initializers works in
    // whatever order those run.
    static std::vector<ServiceEntry> factories;
    return factories;
}
} // namespace

bool Runtime::RegisterService(int order, RuntimeServiceFactory factory)
{
    auto& factories = ServiceFactories();
    // Equal orders keep their registration order: adding 5 to 0, 5, 10 puts it after the first 5.
    const auto at = std::upper_bound(factories.begin(), factories.end(), order,
                                     [](int o, const ServiceEntry& e) { return o < e.order; });
    factories.insert(at, ServiceEntry{order, factory});
    return true;
}

Runtime::Runtime()
{
    if (current)
        throw std::logic_error("Only one Engine::Runtime may exist at a time");
    // Set before the scenes and services are built, so their constructors can use Current().
    current = this;
    Time::Reset();
    Input::Reset();
    Application::ResetRunState();
    // MakeNotLive() removes by liveIndex_, so this callback has to keep it equal to the
    // component's position in the list.
    live_ = StableList<Component*>([](Component*& c, std::size_t index) { c->liveIndex_ = index; });
    scenes_ = std::make_unique<SceneManager>();
    for (const ServiceEntry& entry : ServiceFactories())
        services_.push_back(entry.factory(*this));
}

Runtime::~Runtime()
{
    Guard("Scene teardown", [this] { scenes_->UnloadAll(); });
    // Taken from the back because services were built in rising order; current stays set until the
    // end for code that still calls Current().
    while (!services_.empty())
        services_.pop_back();
    scenes_.reset();
    current = nullptr;
}

Runtime& Runtime::Current()
{
    if (!current)
        throw std::logic_error("No Engine::Runtime exists");
    return *current;
}

bool Runtime::Exists()
{
    return current != nullptr;
}

void Runtime::LogEscaped(const char* where, const char* what)
{
    Log::Error(std::string(where) + ": " + what);
}

template <class F> void Runtime::GuardHook(Component& component, const char* hook, F&& fn)
{
    try
    {
        fn();
    }
    catch (const std::exception& e)
    {
        Log::Error(TypeName(typeid(component)) + "." + hook + ": " + e.what());
    }
    catch (...)
    {
        Log::Error(TypeName(typeid(component)) + "." + hook + ": unknown error");
    }
}

Runtime::HandlerId Runtime::AddFrameHandler(FramePhase phase, std::function<void()> handler)
{
    // Ids start at 1, so 0 never names a handler.
    handlers_[static_cast<int>(phase)].Add({++lastHandlerId_, std::move(handler)});
    return lastHandlerId_;
}

void Runtime::RemoveFrameHandler(HandlerId id)
{
    for (auto& list : handlers_)
        list.RemoveIf([id](const Handler& h) { return h.id == id; });
}

void Runtime::RunPhase(FramePhase phase)
{
    handlers_[static_cast<int>(phase)].ForEach([](Handler& h) { Guard("Frame handler", h.fn); });
}

template <class F> void Runtime::ForEachLive(const char* hook, bool startedOnly, F&& f)
{
    live_.ForEach(
        [&](Component* c)
        {
            if (!startedOnly || c->started_)
                GuardHook(*c, hook, [&] { f(*c); });
        });
}

std::size_t Runtime::LiveComponentCount() const
{
    return live_.Count();
}

void Runtime::Step(float dt)
{
    Time::BeginFrame(dt);
    RunPhase(FramePhase::HostEvents);
    Guard("Scene loading", [this] { scenes_->Update(); });

    // Components made since the last frame start before any of their hooks, fixed steps included.
    RunStarts();
    // From an empty accumulator and a fixed step of 0.02 s, 0.05 s gives two steps and carries
    // 0.01 s over; 1 s gives eight steps and the remaining 0.84 s is dropped.
    fixedAccumulator_ += Time::DeltaTime();
    int steps = 0;
    while (fixedAccumulator_ >= Time::FixedDeltaTime() && steps < MaxFixedStepsPerFrame)
    {
        Time::SetInFixedStep(true);
        ForEachLive("FixedUpdate", true, [](Component& c) { c.FixedUpdate(); });
        RunPhase(FramePhase::FixedStep);
        Time::SetInFixedStep(false);
        fixedAccumulator_ -= Time::FixedDeltaTime();
        ++steps;
    }
    if (steps == MaxFixedStepsPerFrame)
        fixedAccumulator_ = 0.0f; // a long stall must not turn into a burst of catch-up steps

    Input::BeginFrame();
    RunPhase(FramePhase::Input);
    RunPhase(FramePhase::Tick);

    // Catches components that became live in the fixed steps or the input and tick handlers, so
    // they get this frame's Update.
    RunStarts();
    ForEachLive("Update", true, [](Component& c) { c.Update(); });
    RunPhase(FramePhase::Update);
    RunPhase(FramePhase::Continuations);
    RunPhase(FramePhase::Animate);

    ForEachLive("LateUpdate", true, [](Component& c) { c.LateUpdate(); });
    RunPhase(FramePhase::LateUpdate);
    RunPhase(FramePhase::LateTick);

    // Comes before EndOfFrame and Render, so those no longer meet the objects queued so far; what
    // they queue themselves waits for the next frame's flush.
    FlushDestroyQueue();
    RunPhase(FramePhase::EndOfFrame);
    RunPhase(FramePhase::Render);
}

void Runtime::RunStarts()
{
    // By index with a fresh size, since a Start may make more components live, and those start in
    // this same pass.
    for (std::size_t i = 0; i < pendingStart_.size(); ++i)
    {
        Component* c = pendingStart_[i].Get();
        // One switched off before its Start is dropped here and queued again by MakeLive(); if it
        // is listed twice, started_ skips the second entry.
        if (!c || c->started_ || !c->live_ || c->dying_)
            continue;
        c->started_ = true;
        GuardHook(*c, "Start", [c] { c->Start(); });
    }
    pendingStart_.clear();
}

void Runtime::OnComponentAttached(Component& component)
{
    if (deferDepth_ > 0)
    {
        component.deferred_ = true;
        deferred_.emplace_back(&component);
        return;
    }
    RefreshComponent(component);
}

void Runtime::BeginDeferLifecycle()
{
    ++deferDepth_;
}

void Runtime::EndDeferLifecycle()
{
    // With two nested deferrals, the inner end takes the depth from 2 to 1 and releases nothing.
    if (--deferDepth_ > 0)
        return;
    // Taken over first: an Awake here may open and close a deferral of its own, which must
    // release only what it deferred, not wake the rest of this batch inside that Awake.
    const auto batch = std::exchange(deferred_, {});
    for (const auto& waiting : batch)
    {
        Component* c = waiting.Get();
        if (!c)
            continue;
        c->deferred_ = false;
        RefreshComponent(*c);
    }
}

void Runtime::RefreshComponent(Component& c)
{
    // A dying component only goes down, and its teardown takes it there.
    if (c.deferred_ || c.destroyed_ || c.dying_)
        return;
    const SceneObject& owner = c.GetSceneObject();
    bool active = owner.IsActiveInHierarchy();
    if (active && !c.awoken_)
    {
        // Set first, so a refresh from within Awake, or an Awake that throws, does not lead to a
        // second one.
        c.awoken_ = true;
        const Ref<Component> self(&c);
        GuardHook(c, "Awake", [&c] { c.Awake(); });
        // The Awake may have destroyed the component, or its tree.
        if (!self || c.destroyed_ || c.dying_)
            return;
        // Read again because Awake may have switched its own object off.
        active = owner.IsActiveInHierarchy();
    }
    // A disabled component on an active object has its Awake but gets no OnEnable or Start until
    // it is enabled.
    const bool shouldLive = active && c.enabled_ && c.awoken_;
    if (shouldLive && !c.live_)
        MakeLive(c);
    else if (!shouldLive && c.live_)
        MakeNotLive(c);
}

void Runtime::RefreshSubtree(SceneObject& object)
{
    // By handles: an Awake or OnEnable may destroy siblings, children or this very object.
    const Ref<SceneObject> self(&object);
    std::vector<Ref<Component>> components(object.Components().size());
    for (std::size_t i = 0; i < components.size(); ++i)
        components[i] = object.Components()[i].get();
    for (const auto& ref : components)
        if (Component* c = ref.Get())
            RefreshComponent(*c);
    if (!self)
        return;
    // Listed only now, so children that the hooks above added are included.
    std::vector<Ref<SceneObject>> children(object.Children().size());
    for (std::size_t i = 0; i < children.size(); ++i)
        children[i] = object.Children()[i].get();
    for (const auto& ref : children)
        if (SceneObject* child = ref.Get())
            RefreshSubtree(*child);
}

void Runtime::MakeLive(Component& c)
{
    c.live_ = true;
    if (c.isTransform_)
        return;
    // Listed before OnEnable, so an OnEnable that disables the component leaves a valid index to
    // remove.
    c.liveIndex_ = live_.Add(&c);
    if (!c.started_)
        pendingStart_.emplace_back(&c);
    GuardHook(c, "OnEnable", [&c] { c.OnEnable(); });
}

void Runtime::MakeNotLive(Component& c)
{
    c.live_ = false;
    if (c.isTransform_)
        return;
    live_.RemoveAt(c.liveIndex_);
    GuardHook(c, "OnDisable", [&c] { c.OnDisable(); });
}

void Runtime::TearDownComponent(Component& c)
{
    if (c.destroyed_)
        return;
    // A hook may destroy an ancestor that is not dying yet, and this component with it.
    const Ref<Component> self(&c);
    if (c.live_)
    {
        MakeNotLive(c);
        if (!self || c.destroyed_)
            return;
    }
    // A component that never woke gets no OnDestroy.
    if (c.awoken_ && !c.isTransform_)
    {
        GuardHook(c, "OnDestroy", [&c] { c.OnDestroy(); });
        if (!self)
            return;
    }
    c.destroyed_ = true;
}

void Runtime::MarkDying(SceneObject& object, std::vector<Ref<Component>>& components)
{
    object.dying_ = true;
    // An object with components A and B and a child with C lists A, B, C, so parents are torn down
    // before their children.
    for (const auto& c : object.components_)
    {
        c->dying_ = true;
        components.emplace_back(c.get());
    }
    for (const auto& child : object.children_)
        MarkDying(*child, components);
}

void Runtime::QueueDestroy(Object& object)
{
    // Repeated requests for one object leave a single queue entry.
    if (object.destroyPending_)
        return;
    object.destroyPending_ = true;
    destroyQueue_.emplace_back(&object);
}

void Runtime::FlushDestroyQueue()
{
    // Taken over first: what a hook queues now waits for the next flush, and entries already freed
    // read as null.
    const auto queue = std::exchange(destroyQueue_, {});
    for (const auto& queued : queue)
        if (Object* object = queued.Get())
            DestroyNow(*object);
}

void Runtime::DestroyNow(Object& object)
{
    // The lifetime rule: the whole tree is marked dying before any of its hooks runs, the hooks
    // run over handles, and the tree is freed at the end. A hook's changes to the tree cannot
    // revive it, and destroying what is already dying is left to the teardown in progress.
    if (object.dying_)
        return;
    if (auto* sceneObject = dynamic_cast<SceneObject*>(&object))
    {
        const Ref<SceneObject> root(sceneObject);
        std::vector<Ref<Component>> components;
        MarkDying(*sceneObject, components);
        for (const auto& ref : components)
            if (Component* c = ref.Get())
                TearDownComponent(*c);
        // A hook may have destroyed an ancestor, and this tree with it.
        if (root)
            sceneObject->Detach().reset();
        return;
    }
    auto& component = dynamic_cast<Component&>(object);
    // An object cannot lose its transform alone, so the whole object goes.
    if (component.isTransform_)
    {
        DestroyNow(component.GetSceneObject());
        return;
    }
    const Ref<Component> self(&component);
    component.dying_ = true;
    TearDownComponent(component);
    if (!self)
        return;
    component.GetSceneObject().RemoveComponent(component);
}

void Runtime::BroadcastFocus(bool hasFocus)
{
    // Also reaches live components whose Start has not run yet.
    ForEachLive("OnApplicationFocus", false, [hasFocus](Component& c) { c.OnApplicationFocus(hasFocus); });
}

void Runtime::BroadcastPause(bool paused)
{
    ForEachLive("OnApplicationPause", false, [paused](Component& c) { c.OnApplicationPause(paused); });
}

} // namespace Engine
