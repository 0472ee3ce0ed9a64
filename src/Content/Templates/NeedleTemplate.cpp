/*
 * Builds the needle, its hidden stitches and the two clips that move and reveal them, all from the
 * first shoe model's seam. One loop cuts the seam into parts and makes each part's mesh, needle
 * keys and visibility keys from the same indices, so shape and timing stay together. The clips
 * address objects by name, so object and curve names must agree. The controller made from the
 * clips drives an animator on the root, which the view also points to.
 */
#include "Content/Templates/NeedleTemplate.h"

#include "Cobbler/Game/Units/NeedleView.h"
#include "Content/Models/Palette.h"
#include "Content/Models/PathMesh.h"
#include "Content/Models/ToolModels.h"
#include "Content/Templates/ShoeCatalog.h"
#include "Content/Templates/TemplateKit.h"
#include "Engine/Animation/AnimationClip.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Animation/AnimatorController.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"

#include <algorithm>
#include <string>
#include <vector>

namespace Content
{
namespace
{
using Engine::Vector3;

// Sets both the number of stitch objects and the clip's length: 7 * 0.32 = 2.24.
constexpr int Stitches = 7;
constexpr float StitchTime = 0.32f;
// How far the needle leaves the surface between two stitches.
constexpr float Lift = 0.14f;
// The stitches, in the needle's red thread and a little wider than a seam's own, read from the
// stitching camera.
constexpr float StitchSpacing = 0.075f;
constexpr float StitchWidth = 0.13f;

// Names the stitch objects and their curves alike; a name built elsewhere could leave a curve
// without its object.
std::string StitchName(int i)
{
    return "Stitch" + std::to_string(i);
}

} // namespace

Engine::SceneObject* NeedleTemplate::Build(Engine::Transform* parent)
{
    const Models::ShoeModel& model = ShoeCatalog::Trainer();
    const std::vector<Vector3>& seam = model.seam;
    const std::vector<Vector3>& normals = model.seamNormals;
    auto* root = Engine::SceneObject::Create(Name, parent);
    auto& view = root->AddComponent<Game::Units::NeedleView>();

    // The needle points into the surface, its point at the holder.
    auto& needle = TemplateKit::Point("NeedleHolder", &root->GetTransform(), seam.front());
    const Models::ToolModel tool = Models::ToolModels::Needle();
    auto& shaft = TemplateKit::ModelObject("Needle", &needle.GetTransform(), tool.mesh, tool.materials);
    // One lean, taken from the normal at the middle of the seam, serves the whole run: the clips
    // move the holder but never turn it.
    const Engine::Quaternion lean = TemplateKit::Turn(tool.aim, -normals[normals.size() / 2]);
    shaft.GetTransform().SetLocalRotation(lean);
    // The tip is turned first and then subtracted, which puts it on the holder's origin; the
    // holder's position keys are therefore positions of the needle's point.
    shaft.GetTransform().SetLocalPosition(-(lean * tool.tip));
    view.needle = &needle;

    auto clip = std::make_shared<Engine::AnimationClip>("NeedleFix");
    auto idle = std::make_shared<Engine::AnimationClip>("Idle");
    const int points = static_cast<int>(seam.size());
    for (int i = 0; i < Stitches; ++i)
    {
        // Each stitch covers its share of the seam; the needle goes in at its start and comes
        // out over its end.
        const int from = i * (points - 1) / Stitches;
        // With 10 points the parts run 0-1, 1-2, 2-3, 3-5, 5-6, 6-7 and 7-9: neighbours share a
        // point and the last ends on the seam's end. The max keeps two points in a part when the
        // seam has fewer than 8. The seam itself needs at least two, and as many normals.
        const int to = std::max(from + 1, (i + 1) * (points - 1) / Stitches);
        const std::vector<Vector3> part(seam.begin() + from, seam.begin() + to + 1);
        const std::vector<Vector3> partNormals(normals.begin() + from, normals.begin() + to + 1);
        const Models::PathMesh stitch = Models::PathMesh::Stitches(part, partNormals, StitchSpacing,
                                                                   StitchWidth, Models::Palette::Thread);
        auto& object = TemplateKit::ModelObject(StitchName(i), &root->GetTransform(), stitch.SharedMesh(),
                                                {stitch.SharedMaterial()});
        object.SetActive(false);
        const float t = StitchTime * static_cast<float>(i);
        // Fetched for every key: adding the stitches' curves may move the clip's curves.
        auto& path = clip->Curves("NeedleHolder").position;
        path.AddKey(t, seam[from], Engine::Interpolation::Smooth);
        // Halfway through its time the needle hangs over the stitch's end; the next stitch's first
        // key brings it down. The first stitch has keys at 0 and 0.16, the second starts at 0.32.
        path.AddKey(t + 0.5f * StitchTime, seam[to] + normals[to] * Lift, Engine::Interpolation::Smooth);
        clip->Curves(StitchName(i)).active.AddKey(0.0f, false, Engine::Interpolation::Constant);
        // Constant keys switch without blending, just after the needle goes in: stitch 2 appears
        // at 0.64 + 0.05 = 0.69.
        clip->Curves(StitchName(i)).active.AddKey(t + 0.05f, true, Engine::Interpolation::Constant);
        // Idle keys every stitch as hidden too, so that state shows a bare seam.
        idle->Curves(StitchName(i)).active.AddKey(0.0f, false, Engine::Interpolation::Constant);
    }
    const float length = StitchTime * Stitches;
    clip->Curves("NeedleHolder").position.AddKey(length, seam.back(), Engine::Interpolation::Smooth);
    clip->SetLength(length);
    // By this time the last stitch is showing, since it appears at 6 * 0.32 + 0.05 = 1.97.
    clip->AddEvent(length, "NeedleFixPartComplete");
    idle->Curves("NeedleHolder").position.AddKey(0.0f, seam.front());
    idle->SetLength(0.1f);

    auto controller = std::make_shared<Engine::AnimatorController>("Needle");
    controller->AddState("Idle", idle);
    controller->AddState("NeedleFix", clip);
    // A transition from any state also applies while NeedleFix is playing; without this flag a
    // second trigger would start the run again from the first stitch.
    controller->AddAnyStateTransition("NeedleFix", Game::Units::NeedleView::NeedleFixTrigger)
        .canTransitionToSelf = false;
    view.animator = &root->AddComponent<Engine::Animator>(controller);
    return root;
}

} // namespace Content
