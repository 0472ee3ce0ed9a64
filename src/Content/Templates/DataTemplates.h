#pragma once

namespace Engine
{
class SceneObject;
class Transform;
} // namespace Engine

namespace Content
{

// The scene data objects of a shoe's repair (names as GameStatesDataConfiguration lists them):
// camera paths and look points, the needle and the hint, the tools, the podium.
struct DataTemplates
{
    static constexpr const char* Stitch = "StitchData";
    static constexpr const char* Foam = "FoamData";
    static constexpr const char* Glue = "GlueData";
    static constexpr const char* Paint = "PaintData";
    static constexpr const char* Water = "WaterData";
    static constexpr const char* Global = "GlobalData";

    static Engine::SceneObject* BuildStitch(Engine::Transform* parent);
    static Engine::SceneObject* BuildFoam(Engine::Transform* parent);
    static Engine::SceneObject* BuildGlue(Engine::Transform* parent);
    static Engine::SceneObject* BuildPaint(Engine::Transform* parent);
    static Engine::SceneObject* BuildWater(Engine::Transform* parent);
    static Engine::SceneObject* BuildGlobal(Engine::Transform* parent);

    static void Register();
};

} // namespace Content
