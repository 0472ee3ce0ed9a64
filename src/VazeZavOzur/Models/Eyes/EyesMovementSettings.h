#pragma once

#include "VazeZavOzur/Extensions/Math/AnimationCurve.h"

#include <nlohmann/json.hpp>

namespace VazeZavOzur::Models::Eyes
{

// Timings of the eye movements (a settings asset): blending the eyes' weight in and out, and moving the
// focus point. Curves run over 0..1.
class EyesMovementSettings
{
public:
    // The asset under assets/settings and the editor's create-menu entry for it.
    static constexpr const char* AssetName = "EyesMovementSettings";
    static constexpr const char* MenuName = "Quorvel/Settings/EyesMovementSettings";

    float startDuration = 0.5f;
    Extensions::Math::AnimationCurve startCurve = Extensions::Math::AnimationCurve::Linear(0, 0, 1, 1);
    float movementDuration = 0.3f;
    Extensions::Math::AnimationCurve movementCurve = Extensions::Math::AnimationCurve::Linear(0, 0, 1, 1);

    float StartDuration() const { return startDuration; }
    float MovementDuration() const { return movementDuration; }
    float EvaluateStart(float t) const { return startCurve.Evaluate(t); }
    float EvaluateMovement(float t) const { return movementCurve.Evaluate(t); }
};

// Members that the asset leaves out keep their defaults; a curve is a list of keys
// {"time", "value", "inTangent", "outTangent"}.
void from_json(const nlohmann::ordered_json& json, EyesMovementSettings& settings);

} // namespace VazeZavOzur::Models::Eyes
