#pragma once

#include "Content/Models/ShoeLook.h"
#include "Content/Models/ShoeLooks.h"
#include "Content/Models/ShoeModel.h"

#include <memory>
#include <string>

namespace Engine
{
class SceneObject;
class Transform;
} // namespace Engine

namespace Content::Models
{

// One body of a shoe as scene objects (mesh filters and renderers only): a root with the
// children "Sole" (at the sole hinge), "Upper", "Trim", "Laces" and, where the model has them,
// "FlapFront" and "FlapBack" (at their pivots, closed) and "TearGap". With a wash layer, also
// "WashLayer" (transparent, over the upper). Flaps and the gap belong to worn bodies only.
struct ShoeBody
{
    Engine::SceneObject* root = nullptr;
    Engine::SceneObject* sole = nullptr;
    Engine::SceneObject* upper = nullptr;
    Engine::SceneObject* washLayer = nullptr;
    Engine::SceneObject* flapFront = nullptr;
    Engine::SceneObject* flapBack = nullptr;

    struct Options
    {
        ShoeLook look = ShoeLook::Clean;
        bool torn = false;      // add the flaps and the gap (only if the model has a seam)
        bool washLayer = false; // add the wash layer over the upper
        int textureSize = 512;
        Engine::Color paint = ShoeLooks::DefaultPaint;
    };

    // Given `upperTexture`, the upper shows it instead of a new texture of the look (not made then).
    static ShoeBody Build(const ShoeModel& model, const std::string& name, Engine::Transform* parent,
                          const Options& options, std::shared_ptr<Engine::Texture2D> upperTexture = nullptr);
};

} // namespace Content::Models
