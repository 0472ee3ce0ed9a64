#pragma once

#include "Content/Models/ToolModel.h"
#include "Engine/Core/Math.h"
#include "Engine/Paint/BrushStroke.h"

#include <memory>

namespace Engine
{
class SceneObject;
class Transform;
} // namespace Engine

namespace Content
{

// The colouring tools of the foam, water and paint data objects: the tool that follows the
// finger (its SprayPaintController) and the nozzle that aims the tool's brush at the body.
struct ToolKit
{
    struct Recipe
    {
        const char* name;
        Models::ToolModel model;
        Engine::Color cloudColor;
        Engine::Color brushColor;
        Engine::Paint::BlendMode mode;
        float radius;
        float strength;
        const char* layer;  // the body the brush paints
        float scale = 1.0f; // of the model, about its origin
    };

    struct Tool
    {
        Engine::SceneObject* tool = nullptr;   // shown with the stage; follows the finger
        Engine::SceneObject* nozzle = nullptr; // shown with the stage; aims the brush
    };

    // Both hidden until their step shows them. The tool works toward its parent's +z (away from
    // the camera), its cloud leaving from the model's tip.
    static Tool Build(Engine::Transform& parent, const Recipe& recipe);

    static Recipe Sponge();
    static Recipe Hose();
    static Recipe SprayCan();
};

} // namespace Content
