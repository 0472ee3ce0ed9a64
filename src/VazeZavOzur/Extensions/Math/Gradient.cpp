/*
 * Evaluates colour and alpha as two separate key tracks and joins the results into one colour. The
 * constructor sorts both lists by time, and EvaluateKeys relies on that order to find the first
 * key at or after the requested time. The alpha stored in a colour key never reaches the result;
 * opacity comes from the alpha track alone.
 */
#include "VazeZavOzur/Extensions/Math/Gradient.h"

#include <algorithm>

namespace VazeZavOzur::Extensions::Math
{

namespace
{
template <class Key, class Value, class Blend>
Value EvaluateKeys(const std::vector<Key>& keys, float time, Value fallback, Value (*read)(const Key&),
                   Blend blend)
{
    if (keys.empty())
        return fallback;
    if (time <= keys.front().time)
        return read(keys.front());
    for (std::size_t i = 1; i < keys.size(); ++i)
    {
        if (time <= keys[i].time)
        {
            const float span = keys[i].time - keys[i - 1].time;
            // Position between the two neighbours: keys at 0.2 and 0.6 with time 0.3 give s =
            // 0.25.
            const float s = span > 0.0f ? (time - keys[i - 1].time) / span : 1.0f;
            return blend(read(keys[i - 1]), read(keys[i]), s);
        }
    }
    return read(keys.back());
}
} // namespace

Gradient::Gradient(std::vector<ColorKey> colorKeys, std::vector<AlphaKey> alphaKeys)
    : colorKeys_(std::move(colorKeys)), alphaKeys_(std::move(alphaKeys))
{
    // Stable, so keys sharing a time keep the caller's order and form a hard step: with two keys
    // at 0.5, time 0.5 takes the first and later times blend from the second.
    std::stable_sort(colorKeys_.begin(), colorKeys_.end(),
                     [](const ColorKey& a, const ColorKey& b) { return a.time < b.time; });
    std::stable_sort(alphaKeys_.begin(), alphaKeys_.end(),
                     [](const AlphaKey& a, const AlphaKey& b) { return a.time < b.time; });
}

Gradient Gradient::Between(const Engine::Color& start, const Engine::Color& end)
{
    return Gradient({{start, 0.0f}, {end, 1.0f}}, {{start.a, 0.0f}, {end.a, 1.0f}});
}

Engine::Color Gradient::Evaluate(float time) const
{
    time = Engine::Math::Clamp01(time);
    const Engine::Vector4 rgb = EvaluateKeys<ColorKey, Engine::Vector4>(
        colorKeys_, time, Engine::Vector4(1.0f), [](const ColorKey& k) { return k.color.ToVector(); },
        [](const Engine::Vector4& a, const Engine::Vector4& b, float s) { return a + (b - a) * s; });
    const float alpha = EvaluateKeys<AlphaKey, float>(
        alphaKeys_, time, 1.0f, [](const AlphaKey& k) { return k.alpha; },
        [](float a, float b, float s) { return a + (b - a) * s; });
    return {rgb.x, rgb.y, rgb.z, alpha};
}

} // namespace VazeZavOzur::Extensions::Math
