#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"

namespace Engine
{
class Transform;
}

namespace VazeZavOzur::Models::Eyes
{

class BaseEyePostProcessor;

// Turns a focus point into a rotation for each of two eyes: the aim points are spread sideways so the
// eyes do not cross, each direction is limited by the post-processor's cone, and the result is blended
// with the eyes' current orientation by `weight` after all per-frame updates.
class EyesHandler : public Engine::Component
{
public:
    Engine::Ref<Engine::Transform> headRoot;
    Engine::Ref<Engine::Transform> left;
    Engine::Ref<Engine::Transform> right;
    float focusDistance = 1.0f;
    float focusScale = 1.0f;
    Engine::Ref<BaseEyePostProcessor> eyePostProcessor;

    void Awake() override;
    void LateUpdate() override;

    void Init(Engine::Transform* root);
    // Looks straight ahead again: focus scale 1, focus point focusDistance in front of the eyes.
    void ResetTarget();
    void SetFocusTarget(const Engine::Vector3& target);
    void SetFocusScale(float scale);
    void SetWeight(float value) { weight_ = value; }
    Engine::Vector3 GetEyesPos() const;
    // Recomputes the aim points and directions from the focus point.
    void UpdateTargets();

    Engine::Transform* Transform() const { return headRoot.Get(); }
    float FocusDistance() const { return focusDistance; }
    // The post-processor's constraint in degrees (its default when there is none).
    float Constraint() const;
    const Engine::Vector3& EyesPos() const { return eyesPos_; }
    const Engine::Vector3& FocusPos() const { return focusPos_; }
    void SetFocusPos(const Engine::Vector3& position) { focusPos_ = position; }
    float Weight() const { return weight_; }
    const Engine::Vector3& LeftFocus() const { return leftFocus_; }
    const Engine::Vector3& RightFocus() const { return rightFocus_; }
    const Engine::Vector3& LeftDir() const { return leftDir_; }
    const Engine::Vector3& RightDir() const { return rightDir_; }

private:
    bool HasRig() const;

    Engine::Vector3 eyesPos_{0.0f};
    Engine::Vector3 focusPos_{0.0f};
    Engine::Vector3 leftFocus_{0.0f};
    Engine::Vector3 rightFocus_{0.0f};
    float weight_ = 1.0f;
    Engine::Vector3 leftDir_{0.0f, 0.0f, 1.0f};
    Engine::Vector3 rightDir_{0.0f, 0.0f, 1.0f};
};

} // namespace VazeZavOzur::Models::Eyes
