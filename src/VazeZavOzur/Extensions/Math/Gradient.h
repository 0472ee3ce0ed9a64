#pragma once

#include "Engine/Core/Math.h"

#include <vector>

namespace VazeZavOzur::Extensions::Math
{

// A colour gradient over 0..1: colour keys and alpha keys, each blended linearly between its keys and
// held beyond the first and last. Times outside 0..1 are clamped.
class Gradient
{
public:
    struct ColorKey
    {
        Engine::Color color;
        float time = 0.0f;
    };
    struct AlphaKey
    {
        float alpha = 1.0f;
        float time = 0.0f;
    };

    Gradient() = default;
    Gradient(std::vector<ColorKey> colorKeys, std::vector<AlphaKey> alphaKeys);
    // From `start` at 0 to `end` at 1, alpha included.
    static Gradient Between(const Engine::Color& start, const Engine::Color& end);

    // White for a gradient without keys.
    Engine::Color Evaluate(float time) const;

private:
    std::vector<ColorKey> colorKeys_;
    std::vector<AlphaKey> alphaKeys_;
};

} // namespace VazeZavOzur::Extensions::Math
