/*
 * Builds the Ui scene: pointer events, a canvas for the windows, a canvas for the HUD and the
 * context object with the installers. Both canvases get a panel kept to the safe area; the first
 * becomes the parent handed to the windows installer, the second holds the coin counter and the
 * frame-rate text. The views and their parts are joined by plain pointers that are set here.
 */
#include "Content/Scenes/UiScene.h"

#include "Cobbler/AppVersionComparer/AppVersionComparerInstaller.h"
#include "Cobbler/Core/Scenes/UiSceneController.h"
#include "Cobbler/Installers/HindiLocalizationOnIOSFixInstaller.h"
#include "Cobbler/Installers/UiSceneInstaller.h"
#include "Cobbler/UI/Hud/HudView.h"
#include "Cobbler/UI/Widget/ResourceWidgetView.h"
#include "Cobbler/UI/Windows/WindowsSystemInstaller.h"
#include "Cobbler/Utility/FPSDisplay.h"
#include "Cobbler/Utility/SafeArea.h"
#include "Content/Scenes/GameScene.h"
#include "Content/Ui/FpsToggle.h"
#include "Content/Ui/UiKit.h"
#include "Content/Ui/Windows/WindowKit.h"
#include "Content/Ui/Windows/WindowTemplates.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Di/SceneContext.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

namespace Content
{
namespace
{
using Ui::UiKit;
using K = Ui::WindowKit;

// A panel fitted to the safe area under a canvas.
Engine::RectTransform& SafePanel(Engine::SceneObject& canvas)
{
    // Callers put their content under the returned panel, not under the canvas, or it would ignore
    // the safe area.
    Engine::RectTransform& panel = UiKit::Stretched("SafeArea", canvas.GetTransform());
    panel.GetSceneObject().AddComponent<Utility::SafeArea>().panel = &panel;
    return panel;
}

// The coin counter in the top-right corner, and the frame-rate read-out.
void BuildHud(Engine::RectTransform& safe)
{
    Engine::RectTransform& hud = UiKit::Stretched("Hud", safe);
    auto& view = hud.GetSceneObject().AddComponent<UI::Hud::HudView>();

    // The anchor {1, 1} is the top-right corner, so negative offsets lead inward: 40 to the left
    // and 48 down.
    Engine::RectTransform& pill =
        UiKit::Anchored("Coins", hud, {1.0f, 1.0f}, {-40.0f, -48.0f}, {330.0f, 130.0f});
    UiKit::Panel(pill, {K::Cream.r, K::Cream.g, K::Cream.b, 0.96f}, "rounded").raycastTarget = false;
    auto& widget = pill.GetSceneObject().AddComponent<UI::Widget::ResourceWidgetView>();
    widget.icon = &K::Icon(pill, "Icon", nullptr, {0.0f, 0.5f}, {18.0f, 0.0f}, 100.0f);
    widget.label =
        &K::Text(pill, "Count", {1.0f, 0.5f}, {-30.0f, 0.0f}, {190.0f, 110.0f}, "0", 70, K::Leather);
    // Right-aligned, so a longer count grows toward the icon and its last digit stays in place.
    widget.label->alignment = Engine::UI::TextAnchor::MiddleRight;
    view.resourceWidgetView = &widget;

    Engine::RectTransform& fps = UiKit::Anchored("Fps", hud, {0.0f, 0.0f}, {40.0f, 160.0f}, {520.0f, 60.0f});
    UiKit::Label(fps, "", 38, K::Leather, Engine::UI::TextAnchor::MiddleLeft);
    fps.GetSceneObject().AddComponent<Utility::FPSDisplay>();
    // The toggle sits on the HUD, not on the read-out it points to: switching that object off
    // leaves the toggle active to switch it on again.
    hud.GetSceneObject().AddComponent<Ui::FpsToggle>().readout = &fps.GetSceneObject();
}
} // namespace

// The screens' canvas (the window views go under its safe area), the HUD over it and the
// pointer events; its container sees the Game scene's bindings.
void UiScene::Build(Engine::Scene&)
{
    Engine::SceneObject::Create("EventSystem")->AddComponent<Engine::UI::EventSystem>();
    Engine::SceneObject& screens = UiKit::Canvas("ScreensCanvas", 10);
    Engine::RectTransform& viewsRoot = SafePanel(screens);
    Engine::SceneObject& hudCanvas = UiKit::Canvas("HudCanvas", 30);
    BuildHud(SafePanel(hudCanvas));

    Engine::SceneObject* context = Engine::SceneObject::Create("SceneContext");
    auto& windows = context->AddComponent<UI::Windows::WindowsSystemInstaller>();
    // Both fields are filled before the installer is handed to the context below.
    windows.windowsViewContainer = Ui::WindowTemplates::ViewContainer();
    windows.viewsRoot = &viewsRoot;
    auto& installer = context->AddComponent<Installers::UiSceneInstaller>();
    auto& sceneContext = context->AddComponent<Engine::Di::SceneContext>();
    // The parent is given by scene name, not by pointer, so no object of the Game scene is needed
    // here.
    sceneContext.SetParentSceneName(GameScene::Name);
    sceneContext.AddInstaller(windows);
    sceneContext.AddInstaller(installer);
    // These two are added by type alone, as nothing has to be set on them here.
    sceneContext.AddInstaller<AppVersionComparer::AppVersionComparerInstaller>();
    sceneContext.AddInstaller<Installers::HindiLocalizationOnIOSFixInstaller>();
    context->AddComponent<Core::Scenes::UiSceneController>();
}

} // namespace Content
