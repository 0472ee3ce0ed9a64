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
constexpr float TurnSpeed = 12.0f; // degrees per second

// Position and angles are local to the parent; without one they are world values.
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

// The mesh and material come from the path itself, which the show keeps so that it can go on
// changing the progress after the object is placed.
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
    // Neither pointer owns what it points to: the scene object belongs to the scene, and the model
    // is one of those ModelsShow holds.
    Engine::SceneObject* body;
    const ShoeModel* model;
    enum class Motion
    {
        None,
        Tear, // flaps part, then close while stitches grow
        Sole, // the sole opens, then closes while the glue bead grows
    } motion = Motion::None;
    // The turntable's angle when the scene starts: 0 shows the lateral side, more turns the
    // toe towards the camera.
    float startAngle = 0.0f;
};

// Where a model stands so that it turns about its middle.
Vector3 Centred(const ShoeModel& model)
{
    // Negates the middle's x and z and leaves the height alone: a model centred on (0.2, 0.5,
    // -0.1) is placed at (-0.2, 0, 0.1).
    return -Vector3(model.bounds.center.x, 0.0f, model.bounds.center.z);
}

// Works out the whole picture from the elapsed time in each Update, keeping no state of its own
// between frames, so a scene looks the same whichever frame it is entered on. It needs the
// turntable and at least one act before the first Update, since the scene index is taken modulo
// the number of acts.
class ModelsShow : public Engine::Component
{
public:
    void Update() override
    {
        const float t = Engine::Time::TimeSinceStart();
        // The show repeats after its last act. With seven acts, 22.5 seconds gives 7 % 7 = 0, the
        // first act again, and a phase of 0.5.
        const auto index = static_cast<std::size_t>(t / SceneSeconds) % acts.size();
        const float phase = std::fmod(t, SceneSeconds) / SceneSeconds;
        // A scene turns the table through 12 * 3 = 36 degrees, so one that starts at -5 ends close
        // to 31. The angle is set outright, which lets each act begin at its own view.
        turntable->GetTransform().SetLocalEulerAngles(
            {0.0f, acts[index].startAngle + TurnSpeed * SceneSeconds * phase, 0.0f});
        // The bodies were all built in Start and stand on the same spot, so the others have to be
        // switched off.
        for (std::size_t i = 0; i < acts.size(); ++i)
            acts[i].body->SetActive(i == index);
        const Act& act = acts[index];
        // Apart for the first third, then closing.
        const float closing = Math::Clamp01((phase - 0.33f) / 0.5f);
        // An eased curve turned upside down: 1 is fully apart, 0 is shut, and the movement starts
        // and stops gently. At phase 0.58 closing is 0.5 and open is 0.5; from phase 0.83 on the
        // parts stay shut, which leaves a moment to see the result.
        const float open = 1.0f - closing * closing * (3.0f - 2.0f * closing);
        if (act.motion == Act::Motion::Tear)
        {
            Rotate(act.body, "FlapFront", act.model->flapFrontHinge, open);
            Rotate(act.body, "FlapBack", act.model->flapBackHinge, open);
            // Stitches follow the even closing value while the flaps follow the eased one; both
            // start and finish together.
            stitches->SetProgress(closing);
        }
        if (act.motion == Act::Motion::Sole)
        {
            const Hinge& hinge = act.model->soleHinge;
            // Turns the sole within the body; the root then gets the opposite turn below, so the
            // two cancel for the sole and what is seen moving is the upper.
            Rotate(act.body, "Sole", hinge, open);
            // The sole stays flat on the turntable and the upper lifts off it at the toe.
            const Engine::Quaternion lift =
                glm::inverse(glm::angleAxis(hinge.openDegrees * open * Math::Deg2Rad, hinge.axis));
            Engine::Transform& root = act.body->GetTransform();
            root.SetLocalRotation(lift);
            // A rotation of the root alone would swing the hinge point away. Adding the pivot and
            // taking off the rotated pivot holds that point still. When open is 0 the lift is no
            // rotation, the two terms cancel and the body is back at its centred place.
            root.SetLocalPosition(Centred(*act.model) + hinge.pivot - lift * hinge.pivot);
            glue->SetProgress(closing);
        }
    }

    std::vector<Act> acts;
    Engine::SceneObject* turntable = nullptr;
    // The models are held here because the acts keep plain pointers to them and are read long
    // after Start has returned.
    std::shared_ptr<ShoeModel> trainer;
    std::shared_ptr<ShoeModel> runner;
    std::shared_ptr<ShoeModel> highTop;
    // Has to be set before a Tear act is shown, as glue has to be before a Sole act.
    std::shared_ptr<PathMesh> stitches;
    std::shared_ptr<PathMesh> glue;

private:
    // Sets the part's rotation afresh from the hinge instead of adding to the last one, so no
    // error builds up over the frames. It looks through the body's direct children by exact name;
    // if none matches, nothing turns.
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

    // Builds a body as a child of the turntable, so that it turns with it.
    const auto body = [&](const ShoeModel& model, const char* name, ShoeBody::Options options)
    {
        ShoeBody built = ShoeBody::Build(model, name, stand, options);
        built.root->GetTransform().SetLocalPosition(Centred(model));
        return built;
    };
    // Stores the address of the model, so callers must pass one that the show owns, not a
    // temporary. Acts play in the order of these calls.
    const auto act = [&](const ShoeModel& model, const char* name, ShoeBody::Options options, float angle,
                         Act::Motion motion = Act::Motion::None)
    {
        const ShoeBody built = body(model, name, options);
        show.acts.push_back({built.root, &model, motion, angle});
        return built;
    };
    const ShoeModel& trainer = *show.trainer;
    const ShoeModel& runner = *show.runner;
    const ShoeBody broken = act(trainer, "Broken", {ShoeLook::Worn, true, false}, -5.0f, Act::Motion::Tear);
    show.stitches = std::make_shared<PathMesh>(PathMesh::Stitches(trainer.seam, trainer.seamNormals));
    // Parented to the body, so the stitches turn with it and belong to its scene of the show.
    PlacePath(*show.stitches, "Stitches", &broken.root->GetTransform());
    act(trainer, "Foam", {ShoeLook::Worn, false, true}, 25.0f);
    act(trainer, "Clean", {ShoeLook::Clean}, -40.0f);
    act(trainer, "Painted", {ShoeLook::Painted}, 20.0f);
    const ShoeBody loose = act(runner, "Loose sole", {ShoeLook::Clean}, 30.0f, Act::Motion::Sole);
    show.glue = std::make_shared<PathMesh>(PathMesh::GlueBead(runner.gluePath, runner.glueNormals));
    PlacePath(*show.glue, "Glue", &loose.root->GetTransform());
    act(runner, "Runner painted", {ShoeLook::Painted, false, false, 512, {0.98f, 0.74f, 0.3f, 1.0f}}, -15.0f);
    act(*show.highTop, "High top", {ShoeLook::Painted, false, false, 512, {0.55f, 0.8f, 0.5f, 1.0f}}, 15.0f);

    // The tools laid out on the bench in front of the podium.
    const float bench = Workshop::WorkbenchTop;
    PlaceTool(ToolModels::SprayCan(), "Spray can", {1.45f, bench, -2.35f}, {0.0f, 30.0f, 0.0f});
    PlaceTool(ToolModels::FoamTool(), "Foam tool", {-1.45f, bench, -2.35f}, {0.0f, 0.0f, 0.0f});
    PlaceTool(ToolModels::GlueGun(), "Glue gun", {0.55f, bench + 0.12f, -2.7f}, {0.0f, -30.0f, 90.0f});
    PlaceTool(ToolModels::WaterNozzle(), "Water nozzle", {-0.6f, bench + 0.09f, -2.8f}, {0.0f, 150.0f, 0.0f});
    PlaceTool(ToolModels::Needle(), "Needle", {-0.05f, bench + 0.03f, -3.1f}, {0.0f, 80.0f, 90.0f});
    // Unlike the tools, the hint marker hangs in the air at a fixed height rather than one
    // measured from the bench top.
    PlaceTool(ToolModels::HintMarker(), "Hint", {-0.5f, 1.7f, -0.7f}, {-60.0f, 0.0f, 0.0f});
    Engine::Log::Info("models: chunky trainer, low runner, high top; five tools and the hint marker");
}

// A null stop function is allowed: registration insists on a name and a start function, not on
// this one.
const Demos::DemoRegistrar registrar{
    {"models", "the shoe models in their looks, the tools and the workshop set", Start, nullptr}};
} // namespace
