// `cobbler --demo models`: the shoe models, their body looks and the repair tools on the
// workshop set under the studio light, turning. The show runs in scenes of a few seconds; the
// frame count of a screenshot run picks the scene (60 frames a second by default).
#include "Content/Models/PathMesh.h"
#include "Content/Models/ShoeBody.h"
#include "Content/Models/ShoeModels.h"
#include "Content/Models/ToolModels.h"
#include "Content/Models/Workshop.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/MeshFilter.h"
#include "Engine/Render/MeshRenderer.h"
#include "Main/Demos/DemoRegistry.h"

#include <cmath>
#include <memory>
#include <vector>

namespace
{
using namespace Content::Models;
using Engine::Vector3;
namespace Math = Engine::Math;

constexpr float SceneSeconds = 3.0f;
constexpr float TurnSpeed = 20.0f; // degrees per second

Engine::SceneObject& PlaceTool(const ToolModel& tool, const char* name, Vector3 position, Vector3 euler,
                               Engine::Transform* parent = nullptr)
{
    auto* object = Engine::SceneObject::Create(name, parent);
    object->GetTransform().SetLocalPosition(position);
    object->GetTransform().SetLocalEulerAngles(euler);
    object->GetTransform().SetLocalScale(Vector3(0.75f));
    object->AddComponent<Engine::MeshFilter>(tool.mesh);
    auto& renderer = object->AddComponent<Engine::MeshRenderer>();
    renderer.SetSharedMaterials(tool.materials);
    return *object;
}

Engine::SceneObject& PlacePath(const PathMesh& path, const char* name, Engine::Transform* parent)
{
    auto* object = Engine::SceneObject::Create(name, parent);
    object->AddComponent<Engine::MeshFilter>(path.SharedMesh());
    object->AddComponent<Engine::MeshRenderer>(path.SharedMaterial());
    return *object;
}

// One scene of the show: a body on the turntable and what happens to it.
struct Act
{
    Engine::SceneObject* body;
    const ShoeModel* model;
    enum class Motion
    {
        None,
        Tear, // flaps part, then close while stitches grow
        Sole, // the sole opens, then closes while the glue bead grows
    } motion = Motion::None;
};

class ModelsShow : public Engine::Component
{
public:
    void Update() override
    {
        const float t = Engine::Time::TimeSinceStart();
        turntable->GetTransform().SetLocalEulerAngles({0.0f, -25.0f + TurnSpeed * t, 0.0f});
        const auto index = static_cast<std::size_t>(t / SceneSeconds) % acts.size();
        const float phase = std::fmod(t, SceneSeconds) / SceneSeconds;
        for (std::size_t i = 0; i < acts.size(); ++i)
            acts[i].body->SetActive(i == index);
        const Act& act = acts[index];
        // Apart for the first third, then closing.
        const float closing = Math::Clamp01((phase - 0.33f) / 0.5f);
        const float open = 1.0f - closing * closing * (3.0f - 2.0f * closing);
        if (act.motion == Act::Motion::Tear)
        {
            Rotate(act.body, "FlapFront", act.model->flapFrontHinge, open);
            Rotate(act.body, "FlapBack", act.model->flapBackHinge, open);
            stitches->SetProgress(closing);
        }
        if (act.motion == Act::Motion::Sole)
        {
            Rotate(act.body, "Sole", act.model->soleHinge, open);
            glue->SetProgress(closing);
        }
    }

    std::vector<Act> acts;
    Engine::SceneObject* turntable = nullptr;
    std::shared_ptr<ShoeModel> trainer;
    std::shared_ptr<ShoeModel> runner;
    std::shared_ptr<ShoeModel> highTop;
    std::shared_ptr<PathMesh> stitches;
    std::shared_ptr<PathMesh> glue;

private:
    static void Rotate(Engine::SceneObject* body, const char* part, const Hinge& hinge, float open)
    {
        for (const auto& child : body->Children())
            if (child->Name() == part)
                child->GetTransform().SetLocalRotation(
                    glm::angleAxis(hinge.openDegrees * open * Math::Deg2Rad, hinge.axis));
    }
};

void Start(Engine::Host::AppContext&)
{
    auto* cameraObject = Engine::SceneObject::Create("Main Camera");
    cameraObject->SetTag(Engine::Camera::MainCameraTag);
    Workshop::SetUpCamera(cameraObject->AddComponent<Engine::Camera>());
    cameraObject->GetTransform().SetPosition(Workshop::CameraStartPosition);
    cameraObject->GetTransform().LookAt(Workshop::CameraStartLookAt);
    Workshop::AddLighting();

    Workshop::Place(Workshop::Backdrop());
    Workshop::Place(Workshop::Workbench());
    Workshop::Place(Workshop::Podium());
    auto& turntable = Workshop::Place(Workshop::Turntable());

    auto* director = Engine::SceneObject::Create("Models show");
    auto& show = director->AddComponent<ModelsShow>();
    show.turntable = &turntable;
    show.trainer = std::make_shared<ShoeModel>(ShoeModels::ChunkyTrainer());
    show.runner = std::make_shared<ShoeModel>(ShoeModels::LowRunner());
    show.highTop = std::make_shared<ShoeModel>(ShoeModels::HighTop());
    Engine::Transform* stand = &turntable.GetTransform();

    const auto body = [&](const ShoeModel& model, const char* name, ShoeBody::Options options)
    {
        ShoeBody built = ShoeBody::Build(model, name, stand, options);
        built.root->GetTransform().SetLocalPosition(
            -Vector3(model.bounds.center.x, 0.0f, model.bounds.center.z));
        return built;
    };
    ShoeBody broken = body(*show.trainer, "Broken", {ShoeLook::Worn, true, false});
    show.stitches =
        std::make_shared<PathMesh>(PathMesh::Stitches(show.trainer->seam, show.trainer->seamNormals));
    PlacePath(*show.stitches, "Stitches", &broken.root->GetTransform());
    show.acts.push_back({broken.root, show.trainer.get(), Act::Motion::Tear});
    show.acts.push_back(
        {body(*show.trainer, "Foam", {ShoeLook::Worn, false, true}).root, show.trainer.get()});
    show.acts.push_back({body(*show.trainer, "Clean", {ShoeLook::Clean}).root, show.trainer.get()});
    show.acts.push_back({body(*show.trainer, "Painted", {ShoeLook::Painted}).root, show.trainer.get()});
    ShoeBody loose = body(*show.runner, "Loose sole", {ShoeLook::Clean});
    show.glue =
        std::make_shared<PathMesh>(PathMesh::GlueBead(show.runner->gluePath, show.runner->glueNormals));
    PlacePath(*show.glue, "Glue", &loose.root->GetTransform());
    show.acts.push_back({loose.root, show.runner.get(), Act::Motion::Sole});
    show.acts.push_back({body(*show.runner, "Runner painted",
                              {ShoeLook::Painted, false, false, 512, {0.98f, 0.74f, 0.3f, 1.0f}})
                             .root,
                         show.runner.get()});
    show.acts.push_back(
        {body(*show.highTop, "High top", {ShoeLook::Painted, false, false, 512, {0.55f, 0.8f, 0.5f, 1.0f}})
             .root,
         show.highTop.get()});

    // The tools laid out on the bench in front of the podium.
    const float bench = Workshop::WorkbenchTop;
    PlaceTool(ToolModels::SprayCan(), "Spray can", {1.45f, bench, -2.35f}, {0.0f, 30.0f, 0.0f});
    PlaceTool(ToolModels::FoamTool(), "Foam tool", {-1.45f, bench, -2.35f}, {0.0f, 0.0f, 0.0f});
    PlaceTool(ToolModels::GlueGun(), "Glue gun", {0.55f, bench + 0.12f, -2.7f}, {0.0f, -30.0f, 90.0f});
    PlaceTool(ToolModels::WaterNozzle(), "Water nozzle", {-0.6f, bench + 0.09f, -2.8f}, {0.0f, 150.0f, 0.0f});
    PlaceTool(ToolModels::Needle(), "Needle", {-0.05f, bench + 0.03f, -3.1f}, {0.0f, 80.0f, 90.0f});
    PlaceTool(ToolModels::HintMarker(), "Hint", {-0.5f, 1.7f, -0.7f}, {-60.0f, 0.0f, 0.0f});
    Engine::Log::Info("models: chunky trainer, low runner, high top; five tools and the hint marker");
}

const Demos::DemoRegistrar registrar{
    {"models", "the shoe models in their looks, the tools and the workshop set", Start, nullptr}};
} // namespace
