#pragma once

namespace Engine
{

// While one of these is open, components that are added get their Awake and OnEnable only
// when the outermost one closes, so a freshly built tree can be injected first.
class DeferredLifecycle
{
public:
    DeferredLifecycle();
    ~DeferredLifecycle();
    DeferredLifecycle(const DeferredLifecycle&) = delete;
    DeferredLifecycle& operator=(const DeferredLifecycle&) = delete;
};

} // namespace Engine
