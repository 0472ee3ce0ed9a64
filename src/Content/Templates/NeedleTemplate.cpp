#include "Content/Templates/NeedleTemplate.h"

#include "Cobbler/Game/Units/NeedleView.h"
#include "Content/Models/StandInModels.h"
#include "Content/Templates/TemplateKit.h"
#include "Engine/Animation/AnimationClip.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Animation/AnimatorController.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"

#include <string>

namespace Content
{
namespace
{
constexpr int Stitches = 7;
constexpr float StitchTime = 0.32f;

std::string StitchName(int i)
{
    return "Stitch" + std::to_string(i);
}
} // namespace

Engine::SceneObject* NeedleTemplate::Build(Engine::Transform* parent)
{
    using Engine::Vector3;
    auto* root = Engine::SceneObject::Create(Name, parent);
    auto& view = root->AddComponent<Game::Units::NeedleView>();

    auto& needle = TemplateKit::Point("NeedleHolder", &root->GetTransform(), Vector3(0.0f));
    auto& shaft = TemplateKit::MeshObject("Needle", &needle.GetTransform(), Models::NeedleMesh(),
                                          TemplateKit::Material("Steel", {0.86f, 0.88f, 0.92f, 1.0f}));
    shaft.GetTransform().SetLocalPosition({0.0f, 0.22f, -0.12f});
    shaft.GetTransform().SetLocalEulerAngles({-35.0f, 0.0f, 0.0f});
    auto& thread = TemplateKit::MeshObject("Thread", &needle.GetTransform(), Models::StitchMesh(),
                                           TemplateKit::Material("Thread", {0.95f, 0.78f, 0.2f, 1.0f}));
    thread.GetTransform().SetLocalPosition({0.0f, 0.5f, -0.3f});
    thread.GetTransform().SetLocalScale({0.012f, 0.5f, 0.012f});
    thread.GetTransform().SetLocalEulerAngles({-30.0f, 0.0f, 12.0f});
    view.needle = &needle;

    auto stitchMaterial = TemplateKit::Material("Stitch", {0.95f, 0.78f, 0.2f, 1.0f});
    auto clip = std::make_shared<Engine::AnimationClip>("NeedleFix");
    auto idle = std::make_shared<Engine::AnimationClip>("Idle");
    for (int i = 0; i < Stitches; ++i)
    {
        const float x = SeamLength * (static_cast<float>(i) / (Stitches - 1) - 0.5f);
        auto& stitch = TemplateKit::MeshObject(StitchName(i), &root->GetTransform(), Models::StitchMesh(),
                                               stitchMaterial);
        stitch.GetTransform().SetLocalPosition({x, 0.0f, -0.03f});
        stitch.GetTransform().SetLocalScale({0.03f, 0.34f, 0.03f});
        stitch.GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 20.0f});
        stitch.SetActive(false);
        const float t = StitchTime * static_cast<float>(i);
        // In through the seam, out again a stitch further on.
        // Fetched for every key: adding the stitches' curves may move the clip's curves.
        auto& path = clip->Curves("NeedleHolder").position;
        path.AddKey(t, {x, 0.0f, -0.02f}, Engine::Interpolation::Smooth);
        path.AddKey(t + 0.5f * StitchTime, {x + 0.5f * SeamLength / (Stitches - 1), 0.12f, -0.18f},
                    Engine::Interpolation::Smooth);
        clip->Curves(StitchName(i)).active.AddKey(0.0f, false, Engine::Interpolation::Constant);
        clip->Curves(StitchName(i)).active.AddKey(t + 0.05f, true, Engine::Interpolation::Constant);
        idle->Curves(StitchName(i)).active.AddKey(0.0f, false, Engine::Interpolation::Constant);
    }
    const float length = StitchTime * Stitches;
    clip->SetLength(length);
    clip->AddEvent(length, "NeedleFixPartComplete");
    idle->Curves("NeedleHolder").position.AddKey(0.0f, {-0.5f * SeamLength, 0.0f, -0.02f});
    idle->SetLength(0.1f);

    auto controller = std::make_shared<Engine::AnimatorController>("Needle");
    controller->AddState("Idle", idle);
    controller->AddState("NeedleFix", clip);
    controller->AddAnyStateTransition("NeedleFix", Game::Units::NeedleView::NeedleFixTrigger)
        .canTransitionToSelf = false;
    view.animator = &root->AddComponent<Engine::Animator>(controller);
    return root;
}

} // namespace Content
