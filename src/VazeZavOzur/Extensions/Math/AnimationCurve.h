#pragma once

#include <vector>

namespace VazeZavOzur::Extensions::Math
{

// A keyframed curve (cubic Hermite between keys) as authored for timings and blends. Outside its keys it
// holds the first and last values.
class AnimationCurve
{
public:
    struct Key
    {
        float time = 0.0f;
        float value = 0.0f;
        float inTangent = 0.0f;
        float outTangent = 0.0f;
    };

    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Key> keys);

    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);

    // 0 for a curve without keys; the first value for a NaN time.
    float Evaluate(float time) const;
    const std::vector<Key>& Keys() const { return keys_; }

private:
    std::vector<Key> keys_;
};

} // namespace VazeZavOzur::Extensions::Math
