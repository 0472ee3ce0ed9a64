#pragma once

#include "VazeZavOzur/Extensions/Math/AnimationCurve.h"

namespace VazeZavOzur::Models::Eyes
{

// Timings of the eye movements (a settings asset): blending the eyes' weight in and out, and moving the
// focus point. Curves run over 0..1.
class EyesMovementSettings
{
public:
    float startDuration = 0.5f;
    Extensions::Math::AnimationCurve startCurve = Extensions::Math::AnimationCurve::Linear(0, 0, 1, 1);
    float movementDuration = 0.3f;
    Extensions::Math::AnimationCurve movementCurve = Extensions::Math::AnimationCurve::Linear(0, 0, 1, 1);

    float StartDuration() const { return startDuration; }
    float MovementDuration() const { return movementDuration; }
    float EvaluateStart(float t) const { return startCurve.Evaluate(t); }
    float EvaluateMovement(float t) const { return movementCurve.Evaluate(t); }
};

} // namespace VazeZavOzur::Models::Eyes
