/*
 * Works in two stages: UpdateTargets derives both eyes' aim points and directions from the focus
 * point, and LateUpdate limits those directions and turns the eyes. SetFocusTarget and
 * SetFocusScale recompute at once, while SetFocusPos only stores the point, so its caller must run
 * UpdateTargets afterwards. Without a head and both eyes, both stages do nothing.
 */
#include "VazeZavOzur/Models/Eyes/EyesHandler.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"
#include "VazeZavOzur/Extensions/Math/VectorMath.h"
#include "VazeZavOzur/Models/Eyes/BaseEyePostProcessor.h"

namespace VazeZavOzur::Models::Eyes
{

using Engine::Vector3;
using Extensions::Math::VectorMath;

bool EyesHandler::HasRig() const
{
    return headRoot && left && right;
}

void EyesHandler::Awake()
{
    if (!HasRig())
    {
        Engine::Log::Error("EyesHandler on '" + GetSceneObject().Name() + "' needs a head and two eyes");
        return;
    }
    UpdateTargets();
}

void EyesHandler::Init(Engine::Transform* root)
{
    headRoot = root;
    ResetTarget();
}

void EyesHandler::ResetTarget()
{
    focusScale = 1.0f;
    if (!HasRig())
        return;
    // Uses the distance last measured by UpdateTargets, so a reset keeps the depth of the previous
    // focus.
    focusPos_ = GetEyesPos() + headRoot->Forward() * focusDistance;
    UpdateTargets();
}

void EyesHandler::SetFocusTarget(const Vector3& target)
{
    focusPos_ = target;
    UpdateTargets();
}

void EyesHandler::SetFocusScale(float scale)
{
    focusScale = scale;
    UpdateTargets();
}

Vector3 EyesHandler::GetEyesPos() const
{
    return (left->Position() + right->Position()) * 0.5f;
}

float EyesHandler::Constraint() const
{
    return eyePostProcessor ? eyePostProcessor->constraint : BaseEyePostProcessor::DefaultConstraint;
}

void EyesHandler::UpdateTargets()
{
    if (!HasRig())
        return;
    const Vector3 leftEye = left->Position();
    const Vector3 rightEye = right->Position();
    const float separation = glm::length(leftEye - rightEye);
    // Each aim point moves a quarter of the eye separation at scale 1: eyes 0.06 apart get aim
    // points 0.015 to either side of the focus. Scale 0 makes both eyes meet at the focus point.
    const Vector3 offset = headRoot->Right() * (focusScale * separation * 0.5f * 0.5f);
    leftFocus_ = focusPos_ - offset;
    rightFocus_ = focusPos_ + offset;
    leftDir_ = VectorMath::Normalize(leftFocus_ - leftEye);
    rightDir_ = VectorMath::Normalize(rightFocus_ - rightEye);
    eyesPos_ = (leftEye + rightEye) * 0.5f;
    // Overwrites the public setting with the measured distance; a caller that needs a steady
    // distance must keep its own copy.
    focusDistance = glm::length(focusPos_ - eyesPos_);
}

void EyesHandler::LateUpdate()
{
    if (!HasRig())
        return;
    if (BaseEyePostProcessor* processor = eyePostProcessor.Get())
    {
        // The limited direction replaces the stored one, so LeftDir and RightDir report it until
        // the next UpdateTargets, and a frame without one processes it again.
        leftDir_ = processor->PostProcess(leftDir_);
        rightDir_ = processor->PostProcess(rightDir_);
    }
    const Vector3 up = headRoot->Up();
    left->SetRotation(
        Engine::Transform::LookRotation(VectorMath::Lerp(left->Forward(), leftDir_, weight_), up));
    right->SetRotation(
        Engine::Transform::LookRotation(VectorMath::Lerp(right->Forward(), rightDir_, weight_), up));
}

} // namespace VazeZavOzur::Models::Eyes
