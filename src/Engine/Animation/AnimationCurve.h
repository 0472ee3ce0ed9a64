#pragma once

#include "Engine/Core/Math.h"

#include <algorithm>
#include <cmath>
#include <type_traits>
#include <vector>

namespace Engine
{

// How a curve moves from a key to the next one.
enum class Interpolation
{
    Linear,
    // Cubic Hermite with Catmull-Rom slopes at inner keys and flat slopes at the ends, so a
    // two-key curve eases in and out like smoothstep.
    Smooth,
    // Holds the key's value until the next key.
    Constant,
};

template <class T> struct Keyframe
{
    float time = 0.0f;
    T value{};
    Interpolation interpolation = Interpolation::Linear;
};

// Keys sorted by time; before the first key the curve holds the first value, after the last
// one the last value. Quaternion curves take the short way between keys; bool curves always
// step.
template <class T> class AnimationCurve
{
public:
    // A key at the time of an existing key replaces it.
    void AddKey(float time, T value, Interpolation interpolation = Interpolation::Linear)
    {
        const Keyframe<T> key{time, value, interpolation};
        auto at = std::lower_bound(keys_.begin(), keys_.end(), time,
                                   [](const Keyframe<T>& k, float t) { return k.time < t; });
        if (at != keys_.end() && at->time == time)
            *at = key;
        else
            keys_.insert(at, key);
    }

    bool Empty() const { return keys_.empty(); }
    float LastTime() const { return keys_.empty() ? 0.0f : keys_.back().time; }
    const std::vector<Keyframe<T>>& Keys() const { return keys_; }

    // Precondition: not Empty(). A NaN time gives the first value.
    T Evaluate(float time) const
    {
        if (!(time > keys_.front().time))
            return keys_.front().value;
        if (time >= keys_.back().time)
            return keys_.back().value;
        const auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                           [](float t, const Keyframe<T>& k) { return t < k.time; });
        const std::size_t i1 = static_cast<std::size_t>(next - keys_.begin());
        const std::size_t i0 = i1 - 1;
        const Keyframe<T>& k0 = keys_[i0];
        const Keyframe<T>& k1 = keys_[i1];
        if constexpr (std::is_same_v<T, bool>)
        {
            return k0.value;
        }
        else
        {
            const float span = k1.time - k0.time;
            const float s = (time - k0.time) / span;
            switch (k0.interpolation)
            {
            case Interpolation::Constant:
                return k0.value;
            case Interpolation::Linear:
                return Lerp(k0.value, k1.value, s);
            case Interpolation::Smooth:
                break;
            }
            return Hermite(i0, i1, s);
        }
    }

private:
    static T Lerp(const T& a, const T& b, float s)
    {
        if constexpr (std::is_same_v<T, Quaternion>)
            return glm::slerp(a, b, s);
        else
            return a + (b - a) * s;
    }

    // Keys of a quaternion curve flipped onto the hemisphere of `reference`, so that slopes
    // and blends take the short way.
    static T Aligned(const T& value, const T& reference)
    {
        if constexpr (std::is_same_v<T, Quaternion>)
            return glm::dot(value, reference) < 0.0f ? -value : value;
        else
            return value;
    }

    // Slope at key i in value per second; flat at the first and last key.
    T Slope(std::size_t i, const T& reference) const
    {
        if (i == 0 || i + 1 >= keys_.size())
            return reference * 0.0f;
        const Keyframe<T>& before = keys_[i - 1];
        const Keyframe<T>& after = keys_[i + 1];
        return (Aligned(after.value, reference) - Aligned(before.value, reference)) *
               (1.0f / (after.time - before.time));
    }

    T Hermite(std::size_t i0, std::size_t i1, float s) const
    {
        const T& p0 = keys_[i0].value;
        const T p1 = Aligned(keys_[i1].value, p0);
        const float span = keys_[i1].time - keys_[i0].time;
        const T m0 = Slope(i0, p0) * span;
        const T m1 = Slope(i1, p0) * span;
        const float s2 = s * s;
        const float s3 = s2 * s;
        const T value = p0 * (2.0f * s3 - 3.0f * s2 + 1.0f) + m0 * (s3 - 2.0f * s2 + s) +
                        p1 * (-2.0f * s3 + 3.0f * s2) + m1 * (s3 - s2);
        if constexpr (std::is_same_v<T, Quaternion>)
            return glm::normalize(value);
        else
            return value;
    }

    std::vector<Keyframe<T>> keys_;
};

} // namespace Engine
