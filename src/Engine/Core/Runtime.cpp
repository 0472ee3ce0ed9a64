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
    static std::vector<ServiceEntry> factories;
    return factories;
}
} // namespace

bool Runtime::RegisterService(int order, RuntimeServiceFactory factory)
{
    auto& factories = ServiceFactories();
    const auto at = std::upper_bound(factories.begin(), factories.end(), order,
                                     [](int o, const ServiceEntry& e) { return o < e.order; });
    factories.insert(at, ServiceEntry{order, factory});
    return true;
}

Runtime::Runtime()
{
    if (current)
        throw std::logic_error("Only one Engine::Runtime may exist at a time");
    current = this;
    Time::Reset();
    Input::Reset();
    Application::ResetRunState();
    scenes_ = std::make_unique<SceneManager>();
    for (const ServiceEntry& entry : ServiceFactories())
        services_.push_back(entry.factory(*this));
}

Runtime::~Runtime()
{
    Guard("Scene teardown", [this] { scenes_->UnloadAll(); });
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
    handlers_[static_cast<int>(phase)].push_back({++lastHandlerId_, std::move(handler)});
    return lastHandlerId_;
}

void Runtime::RemoveFrameHandler(HandlerId id)
{
    for (auto& list : handlers_)
        for (auto& handler : list)
            if (handler.id == id)
                handler.fn = nullptr;
}

void Runtime::RunPhase(FramePhase phase)
{
    auto& list = handlers_[static_cast<int>(phase)];
    const std::size_t count = list.size();
    for (std::size_t i = 0; i < count; ++i)
    {
        // Copy: the handler may add handlers and so move the list.
        auto fn = list[i].fn;
        if (fn)
            Guard("Frame handler", fn);
    }
    std::erase_if(list, [](const Handler& h) { return !h.fn; });
}

template <class F> void Runtime::ForEachLive(const char* hook, F&& f)
{
    ++iterating_;
    const std::size_t count = live_.size();
    for (std::size_t i = 0; i < count; ++i)
    {
        Component* c = live_[i];
        if (c)
            GuardHook(*c, hook, [&] { f(*c); });
    }
    --iterating_;
    Compact();
}

void Runtime::Compact()
{
    if (iterating_ > 0 || !needsCompact_)
        return;
    std::erase(live_, nullptr);
    for (std::size_t i = 0; i < live_.size(); ++i)
        live_[i]->liveIndex_ = i;
    needsCompact_ = false;
}

std::size_t Runtime::LiveComponentCount() const
{
    return static_cast<std::size_t>(std::count_if(live_.begin(), live_.end(), [](auto* c) { return c; }));
}

void Runtime::Step(float dt)
{
    Time::BeginFrame(dt);
    RunPhase(FramePhase::HostEvents);
    Guard("Scene loading", [this] { scenes_->Update(); });

    fixedAccumulator_ += Time::DeltaTime();
    int steps = 0;
    while (fixedAccumulator_ >= Time::FixedDeltaTime() && steps < MaxFixedStepsPerFrame)
    {
        Time::SetInFixedStep(true);
        ForEachLive("FixedUpdate", [](Component& c) { c.FixedUpdate(); });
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

    RunStarts();
    ForEachLive("Update", [](Component& c) { c.Update(); });
    RunPhase(FramePhase::Update);
    RunPhase(FramePhase::Continuations);
    RunPhase(FramePhase::Animate);

    ForEachLive("LateUpdate", [](Component& c) { c.LateUpdate(); });
    RunPhase(FramePhase::LateUpdate);
    RunPhase(FramePhase::LateTick);

    FlushDestroyQueue();
    RunPhase(FramePhase::EndOfFrame);
    RunPhase(FramePhase::Render);
}

void Runtime::RunStarts()
{
    for (std::size_t i = 0; i < pendingStart_.size(); ++i)
    {
        Component* c = pendingStart_[i].Get();
        if (!c || c->started_ || !c->live_)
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
    if (c.deferred_ || c.destroyed_)
        return;
    const SceneObject& owner = c.GetSceneObject();
    bool active = owner.IsActiveInHierarchy();
    if (active && !c.awoken_)
    {
        c.awoken_ = true;
        GuardHook(c, "Awake", [&c] { c.Awake(); });
        if (c.destroyed_)
            return;
        active = owner.IsActiveInHierarchy();
    }
    const bool shouldLive = active && c.enabled_ && c.awoken_;
    if (shouldLive && !c.live_)
        MakeLive(c);
    else if (!shouldLive && c.live_)
        MakeNotLive(c);
}

void Runtime::RefreshSubtree(SceneObject& object)
{
    std::vector<Component*> components;
    for (const auto& c : object.Components())
        components.push_back(c.get());
    for (Component* c : components)
        RefreshComponent(*c);
    std::vector<std::pair<SceneObject*, std::uint32_t>> children;
    for (const auto& child : object.Children())
        children.emplace_back(child.get(), child->Generation());
    for (auto [child, generation] : children)
        if (Object::Find(child->Slot(), generation))
            RefreshSubtree(*child);
}

void Runtime::MakeLive(Component& c)
{
    c.live_ = true;
    if (c.isTransform_)
        return;
    c.liveIndex_ = live_.size();
    live_.push_back(&c);
    if (!c.started_)
        pendingStart_.emplace_back(&c);
    GuardHook(c, "OnEnable", [&c] { c.OnEnable(); });
}

void Runtime::MakeNotLive(Component& c)
{
    c.live_ = false;
    if (c.isTransform_)
        return;
    // The slot is cleared now and the list compacted after the next pass, so switching many
    // objects off costs linear time.
    live_[c.liveIndex_] = nullptr;
    needsCompact_ = true;
    GuardHook(c, "OnDisable", [&c] { c.OnDisable(); });
}

void Runtime::TearDownComponent(Component& c)
{
    if (c.destroyed_)
        return;
    if (c.live_)
        MakeNotLive(c);
    if (c.awoken_ && !c.isTransform_)
        GuardHook(c, "OnDestroy", [&c] { c.OnDestroy(); });
    c.destroyed_ = true;
}

void Runtime::TearDownObject(SceneObject& object)
{
    // By index: what a hook adds to the dying tree goes with it instead of outliving teardown.
    for (std::size_t i = 0; i < object.components_.size(); ++i)
        TearDownComponent(*object.components_[i]);
    for (std::size_t i = 0; i < object.children_.size(); ++i)
        TearDownObject(*object.children_[i]);
}

void Runtime::QueueDestroy(Object& object)
{
    if (object.destroyPending_)
        return;
    object.destroyPending_ = true;
    destroyQueue_.emplace_back(&object);
}

void Runtime::FlushDestroyQueue()
{
    const auto queue = std::exchange(destroyQueue_, {});
    for (const auto& queued : queue)
        if (Object* object = queued.Get())
            DestroyNow(*object);
}

void Runtime::DestroyNow(Object& object)
{
    if (auto* sceneObject = dynamic_cast<SceneObject*>(&object))
    {
        TearDownObject(*sceneObject);
        std::unique_ptr<SceneObject> owned = sceneObject->Detach();
        return;
    }
    auto& component = dynamic_cast<Component&>(object);
    if (component.isTransform_)
    {
        DestroyNow(component.GetSceneObject());
        return;
    }
    TearDownComponent(component);
    auto& list = component.GetSceneObject().components_;
    std::erase_if(list, [&component](const auto& c) { return c.get() == &component; });
}

void Runtime::BroadcastFocus(bool hasFocus)
{
    ForEachLive("OnApplicationFocus", [hasFocus](Component& c) { c.OnApplicationFocus(hasFocus); });
}

void Runtime::BroadcastPause(bool paused)
{
    ForEachLive("OnApplicationPause", [paused](Component& c) { c.OnApplicationPause(paused); });
}

} // namespace Engine
