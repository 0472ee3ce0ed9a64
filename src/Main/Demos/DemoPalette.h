/*
 * Shared colour constants for the demo screens, with red, green and blue running from 0 to 1;
 * being inline, each is one object across all the source files that include it.
 */
#pragma once

#include "Engine/Core/Math.h"

// The module demos' colours.
namespace Demos::DemoPalette
{
inline const Engine::Color Paper{0.96f, 0.94f, 0.90f};
inline const Engine::Color Ink{0.20f, 0.22f, 0.28f};
inline const Engine::Color Muted{0.50f, 0.52f, 0.58f};
inline const Engine::Color Navy{0.22f, 0.32f, 0.48f};
inline const Engine::Color Green{0.36f, 0.72f, 0.42f};
inline const Engine::Color Blue{0.29f, 0.56f, 0.85f};
inline const Engine::Color Orange{0.98f, 0.60f, 0.22f};
inline const Engine::Color Purple{0.55f, 0.40f, 0.78f};
inline const Engine::Color Track{0.85f, 0.82f, 0.77f};
inline const Engine::Color Sky{0.80f, 0.86f, 0.93f};
} // namespace Demos::DemoPalette
