#pragma once

#include "Engine/Core/Object.h"

#include <string>

namespace Engine
{

namespace Di
{
class DiContainer;
}

class SceneObject;
class Transform;

// Behaviour attached to a scene object. The hooks follow the usual engine lifecycle: Awake
// once when the object is first active, OnEnable/OnDisable as the component becomes live or
// not, Start before its first Update, OnDestroy when it goes away.
class Component : public Object
{
public:
    ~Component() override;

    SceneObject& GetSceneObject() const { return *owner_; }
    Transform& GetTransform() const;
    const std::string& Name() const;

    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const { return live_; }

    // The injection container's hook: a component with a Construct method overrides this
    // (base class first) to receive its dependencies.
    virtual void Inject(Di::DiContainer&) {}

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool) {}
    virtual void OnApplicationPause(bool) {}

protected:
    Component() = default;

private:
    friend class SceneObject;
    friend class Runtime;

    SceneObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool live_ = false;
    bool deferred_ = false;
    bool destroyed_ = false;
    bool isTransform_ = false;
    std::size_t liveIndex_ = 0;
};

} // namespace Engine
