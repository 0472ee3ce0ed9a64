#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"
#include "VazeZavOzur/Models/Eyes/EyesMovementSettings.h"
#include "VazeZavOzur/Models/Eyes/EyesSequence.h"

#include <functional>
#include <memory>

namespace VazeZavOzur::Models::Eyes
{

class EyesHandler;

// Drives an EyesHandler's focus point over time: starting blends the eyes' weight in over the settings'
// start duration and lets the derived movement steer the focus; stopping blends the weight out and then
// stops updating the handler.
class BaseEyesMovement : public Engine::Component
{
public:
    std::shared_ptr<const EyesMovementSettings> settings = std::make_shared<EyesMovementSettings>();

    void Update() override;
    void OnDisable() override;

    virtual void Init(EyesHandler* eyesHandler);
    virtual void SetTarget(const Engine::Vector3& target);
    virtual void StartMovement();
    virtual void StopMovement();
    // Pushes currFocusPos to the handler; runs every frame while moving.
    virtual void UpdateHandler();
    void KillLerping() { lerpingWeight_.Stop(); }

    bool Moving() const { return moving_; }
    float Weight() const { return weight_; }
    bool IsLerpingWeight() const { return lerpingWeight_.IsRunning(); }
    const Engine::Vector3& CurrFocusPos() const { return currFocusPos_; }
    const Engine::Vector3& TargetFocusPos() const { return targetFocusPos_; }
    EyesHandler* Handler() const { return handler_.Get(); }

protected:
    virtual void OnStart() = 0;
    virtual void OnStop() = 0;

    // Blends the handler's weight from `from` to `to` along the start curve, then runs `callback`.
    void LerpWeight(float from, float to, std::function<void()> callback);

    Engine::Ref<EyesHandler> handler_;
    Engine::Vector3 currFocusPos_{0.0f};
    Engine::Vector3 targetFocusPos_{0.0f};
    EyesSequence lerpingWeight_;
    float weight_ = 0.0f;
    bool moving_ = false;
};

} // namespace VazeZavOzur::Models::Eyes
