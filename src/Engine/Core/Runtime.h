#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Core/StableList.h"

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine
{

class Component;
class Object;
class SceneObject;
class SceneManager;

// The stages of one frame, in order. Subsystems (tasks, tweens, animators, containers,
// renderers) hook into them; components' own passes run at Update and LateUpdate.
enum class FramePhase
{
    HostEvents,
    FixedStep,
    Input,
    Tick,
    Update,
    Continuations,
    Animate,
    LateUpdate,
    LateTick,
    EndOfFrame,
    Render,
    Count,
};

// A part of the engine that lives exactly as long as a runtime and works through frame handlers
// (the task scheduler, the tween manager), so the core knows none of them.
class RuntimeService
{
public:
    virtual ~RuntimeService() = default;
};

class Runtime;
using RuntimeServiceFactory = std::unique_ptr<RuntimeService> (*)(Runtime&);

// Owns the engine state of one run: scenes, live components, the destroy queue and the
// frame loop. Exactly one exists at a time; the static facades (Time, Input, Application,
// SceneManager) reach it through Current().
class Runtime
{
public:
    using HandlerId = std::uint64_t;

    Runtime();
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime& Current();
    static bool Exists();

    // Runs one frame of dt seconds (unscaled).
    void Step(float dt);

    HandlerId AddFrameHandler(FramePhase phase, std::function<void()> handler);
    void RemoveFrameHandler(HandlerId id);

    // Every runtime made afterwards creates one service from the factory, lower orders first,
    // and destroys them after its scenes, higher orders first. Services register from a
    // static initializer in a source file that their users link in.
    static bool RegisterService(int order, RuntimeServiceFactory factory);

    SceneManager& Scenes() { return *scenes_; }

    // Runs fn, logging at error level whatever it throws; the frame goes on.
    template <class F> static void Guard(const char* where, F&& fn)
    {
        try
        {
            fn();
        }
        catch (const std::exception& e)
        {
            LogEscaped(where, e.what());
        }
        catch (...)
        {
            LogEscaped(where, "unknown error");
        }
    }

    // Components currently live (enabled on an active object), in the order they became live.
    std::size_t LiveComponentCount() const;

private:
    // The lifecycle plumbing is for the core's own classes.
    friend class Object;
    friend class SceneObject;
    friend class Component;
    friend class DeferredLifecycle;
    friend class Application;
    friend class SceneManager;

    void OnComponentAttached(Component& component);
    void RefreshSubtree(SceneObject& object);
    void RefreshComponent(Component& component);
    void BeginDeferLifecycle();
    void EndDeferLifecycle();
    void QueueDestroy(Object& object);
    void DestroyNow(Object& object);
    void BroadcastFocus(bool hasFocus);
    void BroadcastPause(bool paused);

    static void LogEscaped(const char* where, const char* what);
    template <class F> static void GuardHook(Component& component, const char* hook, F&& fn);

    struct Handler
    {
        HandlerId id;
        std::function<void()> fn;
    };

    void RunPhase(FramePhase phase);
    void RunStarts();
    // Runs the hook on every live component; with `startedOnly`, only on those whose Start ran.
    template <class F> void ForEachLive(const char* hook, bool startedOnly, F&& f);
    void MakeLive(Component& component);
    void MakeNotLive(Component& component);
    void TearDownComponent(Component& component);
    // Marks the tree dying, depth first, and lists its components in teardown order.
    static void MarkDying(SceneObject& object, std::vector<Ref<Component>>& components);
    void FlushDestroyQueue();

    std::unique_ptr<SceneManager> scenes_;
    // Torn down after the scenes, so that what the scenes release on the way out is still
    // cleaned up by them.
    std::vector<std::unique_ptr<RuntimeService>> services_;
    StableList<Handler> handlers_[static_cast<int>(FramePhase::Count)];
    HandlerId lastHandlerId_ = 0;
    StableList<Component*> live_;
    // Held as handles: what waits here may be destroyed meanwhile, alone or with its parent.
    std::vector<Ref<Component>> pendingStart_;
    std::vector<Ref<Component>> deferred_;
    int deferDepth_ = 0;
    std::vector<Ref<Object>> destroyQueue_;
    float fixedAccumulator_ = 0.0f;
};

} // namespace Engine
