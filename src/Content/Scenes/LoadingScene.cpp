/*
 * Builds the loading screen: a canvas with a background, three texts and a progress bar, then the
 * context object that holds the scene's installer. Each part is handed to the next, the fill image
 * to the bar widget and the widget to the installer, so the visible parts have to be built before
 * the context.
 */
#include "Content/Scenes/LoadingScene.h"

#include "Cobbler/Installers/LoadingSceneInstaller.h"
#include "Cobbler/UI/Widget/LoadingBarWidget.h"
#include "Content/Ui/UiKit.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Di/SceneContext.h"

namespace Content
{
namespace
{
constexpr float FillingAnimationDuration = 0.6f;
constexpr Engine::Color Leather{0.27f, 0.2f, 0.16f, 1.0f};
constexpr Engine::Color Cream{0.96f, 0.93f, 0.87f, 1.0f};
constexpr Engine::Color Accent{0.91f, 0.47f, 0.29f, 1.0f};
} // namespace

// A title and a progress bar while Game and Ui load.
void LoadingScene::Build(Engine::Scene&)
{
    using Ui::UiKit;
    Engine::SceneObject& canvas = UiKit::Canvas("LoadingCanvas", 100);
    Engine::Transform& root = canvas.GetTransform();
    UiKit::Panel(UiKit::Stretched("Background", root), Cream);
    UiKit::Label(UiKit::Anchored("Title", root, {0.5f, 0.5f}, {0, 260}, {900, 180}), "Cobbler", 130, Leather,
                 Engine::UI::TextAnchor::MiddleCenter);
    UiKit::Label(UiKit::Anchored("Subtitle", root, {0.5f, 0.5f}, {0, 130}, {900, 80}), "Shoe restoration", 52,
                 {Leather.r, Leather.g, Leather.b, 0.7f}, Engine::UI::TextAnchor::MiddleCenter);

    Engine::RectTransform& track = UiKit::Anchored("BarTrack", root, {0.5f, 0.5f}, {0, -200}, {760, 64});
    Engine::UI::Image& fill =
        UiKit::ProgressBar(track, 10.0f, {Leather.r, Leather.g, Leather.b, 0.18f}, Accent);
    UiKit::Label(UiKit::Anchored("Hint", root, {0.5f, 0.5f}, {0, -300}, {900, 70}), "Loading…", 44,
                 {Leather.r, Leather.g, Leather.b, 0.6f}, Engine::UI::TextAnchor::MiddleCenter);

    // The widget sits on the track's object but is given the fill, the part that shows the
    // progress.
    auto& bar =
        track.GetSceneObject().AddComponent<UI::Widget::LoadingBarWidget>(fill, FillingAnimationDuration);

    Engine::SceneObject* context = Engine::SceneObject::Create("SceneContext");
    auto& installer = context->AddComponent<Installers::LoadingSceneInstaller>(bar);
    context->AddComponent<Engine::Di::SceneContext>().AddInstaller(installer);
}

} // namespace Content
