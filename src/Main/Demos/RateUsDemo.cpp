// `cobbler --demo rateus`: the common library's rate-the-app prompt in its example scene. The
// example's two buttons raise the player's level and ask for the prompt, which shows only from
// the configured level on and never again once the player has rated; the popup's stars rate,
// four or more open the store page. Headless and offscreen runs script a finger through a
// refused ask, a three-star rating that lets the prompt come back, and a five-star rating;
// every result is logged, and the saved record at the end.
#include "Content/Ui/UiKit.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Di/DiContainer.h"
#include "Engine/Di/SceneContext.h"
#include "Engine/Host/ScriptedInput.h"
#include "Engine/UI/BuiltinSprites.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/Font.h"
#include "Engine/UI/HorizontalOrVerticalLayoutGroup.h"
#include "Engine/UI/Image.h"
#include "Main/Demos/DemoKit.h"
#include "Main/Demos/DemoPalette.h"
#include "Main/Demos/DemoRegistry.h"
#include "Main/Demos/FingerScript.h"
#include "Main/Demos/ModuleDemo.h"
#include "QuorvelCommon/RateUs/Example/ExampleRateUsInstaller.h"
#include "QuorvelCommon/RateUs/Example/ExampleRateUsView.h"
#include "QuorvelCommon/RateUs/Installer/RateSettingsInstaller.h"
#include "QuorvelCommon/RateUs/Installer/RateUsInstaller.h"
#include "QuorvelCommon/RateUs/RateUsConfig.h"
#include "QuorvelCommon/RateUs/RateUsData.h"
#include "QuorvelCommon/RateUs/UI/RateUsPopupView.h"
#include "QuorvelCommon/SaveSystem/DataContainer.h"
#include "QuorvelCommon/UserProfile/UserData.h"

#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace
{
using namespace Engine;
using Content::Ui::UiKit;
using Demos::DemoKit;
using namespace Demos::DemoPalette;
using QuorvelCommon::RateUs::Example::ExampleRateUsView;
using QuorvelCommon::RateUs::UI::RateUsPopupView;
using QuorvelCommon::SaveSystem::DataContainer;

// One file-level record carries the whole run: the scene builder stores the views and labels in
// it, and the button handlers, status helpers and finger script reach them through it. The views
// are wired before the scene context is added, then the ready callback attaches the logging
// handlers, which must run after the module's own to see its results. Player data is read from the
// project's container and the level threshold from the scene's. Stopping saves, shuts the run
// down, prints the file and clears the record.
constexpr int StarCount = 5;

// The references are filled in while the scene is built and checked for null at most uses, so the
// helpers can be called before the scene exists. Start and Stop both reset the whole record.
struct Demo
{
    Demos::ModuleDemo run;
    Ref<ExampleRateUsView> example;
    Ref<RateUsPopupView> popup;
    Ref<UI::Text> status;
    Ref<UI::Text> rule;
    Ref<SceneObject> canvas;
    // Set once the star buttons have their logging handlers, because the same popup object is
    // shown more than once in a run.
    bool starsLogged = false;
};
Demo demo;

std::shared_ptr<Di::DiContainer> SceneContainer()
{
    return demo.run.SceneContainer();
}

// Reads the stored record instead of asking the popup, so it tells what the module really kept.
// Without a project or data it answers false.
bool WasRated()
{
    auto data = demo.run.Project() ? demo.run.Project()->Container()->Resolve<DataContainer>() : nullptr;
    return data && data->GetData<QuorvelCommon::RateUs::RateUsData>().WasRated();
}

// Falls back to 0 when there is no project or data, which matches the label's first text, "Level
// 0".
int Level()
{
    auto data = demo.run.Project() ? demo.run.Project()->Container()->Resolve<DataContainer>() : nullptr;
    return data ? data->GetData<QuorvelCommon::UserProfile::UserData>().Level() : 0;
}

// Looks at the popup's own active flag, the one BuildPopup clears at the end, and not at the state
// of its parents.
bool PopupShown()
{
    const RateUsPopupView* popup = demo.popup.Get();
    return popup && popup->GetSceneObject().IsActiveSelf();
}

// The log line is written even when the label is missing, so a headless run still reports each
// result.
void ShowStatus(const std::string& text)
{
    if (UI::Text* status = demo.status.Get())
        status->SetText(text);
    Log::Info("rate-us demo: " + text);
}

// Rebuilds the rule line from the current data. It has to be called again after anything that may
// change the rated flag, as the label doesn't follow the data by itself.
void ShowRule()
{
    auto container = SceneContainer();
    UI::Text* rule = demo.rule.Get();
    if (!container || !rule)
        return;
    const int threshold = container->Resolve<QuorvelCommon::RateUs::RateUsConfig>()->Value;
    rule->SetText(WasRated() ? "Rated - the prompt never shows again"
                             : "The prompt shows from level " + std::to_string(threshold));
}

// The example screen: the level, the two buttons, the rule they play with.
ExampleRateUsView& BuildExample(Transform& root)
{
    // The blocks hang from the top centre, so the y offsets are negative and grow downwards: -24
    // for the header, -260 for the card, -900 and -1090 for the buttons.
    RectTransform& header = UiKit::Anchored("Header", root, {0.5f, 1}, {0, -24}, {1032, 150});
    UiKit::Panel(header, Navy, "rounded");
    UiKit::Label(UiKit::Stretched("Title", header), "Rate us", 64, Color::White(),
                 UI::TextAnchor::MiddleCenter);

    RectTransform& card = UiKit::Anchored("Card", root, {0.5f, 1}, {0, -260}, {940, 560});
    UiKit::Panel(card, Color::White(), "rounded");
    RectTransform& star = UiKit::Anchored("Badge", card, {0.5f, 1}, {0, -40}, {180, 180});
    star.GetSceneObject().AddComponent<UI::Image>().sprite = UI::BuiltinSprites::Get("star");
    UI::Text& level = UiKit::Label(UiKit::Anchored("Level", card, {0.5f, 1}, {0, -250}, {900, 120}),
                                   "Level 0", 96, Ink, UI::TextAnchor::MiddleCenter);
    // Left empty here because the threshold comes from the container, which has not been set up
    // yet; SceneReady fills it through ShowRule.
    demo.rule = &UiKit::Label(UiKit::Anchored("Rule", card, {0.5f, 1}, {0, -400}, {900, 80}), "", 40, Muted,
                              UI::TextAnchor::MiddleCenter);

    auto& view = root.GetSceneObject().AddComponent<ExampleRateUsView>();
    view.levelText = &level;
    // The script finds this button under "Screen/Level up", so a change to the text must be made
    // in ScriptFinger's path too. The same goes for the other buttons it taps.
    view.levelUpButton = &DemoKit::Button(root, "Level up", {0.5f, 1}, {0, -900}, {760, 150}, Green, 54);
    view.showRateButton =
        &DemoKit::Button(root, "Ask for a rating", {0.5f, 1}, {0, -1090}, {760, 150}, Blue, 54);
    return view;
}

// The popup: stars in a row, rate and later, over a dimmed screen.
RateUsPopupView& BuildPopup(Transform& root)
{
    SceneObject& popup = UiKit::Stretched("RateUsPopup", root).GetSceneObject();
    UiKit::Panel(*popup.GetRectTransform(), {0.05f, 0.06f, 0.09f, 0.7f});
    RectTransform& card = UiKit::Anchored("Card", popup.GetTransform(), {0.5f, 0.5f}, {0, 40}, {960, 760});
    UiKit::Panel(card, Paper, "rounded");
    UiKit::Label(UiKit::Anchored("Question", card, {0.5f, 1}, {0, -50}, {900, 110}), "Enjoying the game?", 64,
                 Ink, UI::TextAnchor::MiddleCenter);
    UiKit::Label(UiKit::Anchored("Hint", card, {0.5f, 1}, {0, -160}, {900, 70}), "Tap a star to rate it", 40,
                 Muted, UI::TextAnchor::MiddleCenter);

    auto& view = popup.AddComponent<RateUsPopupView>();
    view.fullStarSprite = UI::BuiltinSprites::Get("star");
    view.unfullStarSprite = UI::BuiltinSprites::Get("star_outline");
    RectTransform& row = UiKit::Anchored("Stars", card, {0.5f, 1}, {0, -260}, {880, 170});
    auto& layout = row.GetSceneObject().AddComponent<UI::HorizontalLayoutGroup>();
    layout.spacing = 10;
    layout.childAlignment = UI::TextAnchor::MiddleCenter;
    // Image and button are appended together, so index i means the same star in both lists and
    // star i + 1 to the player. The positions stay at zero because the layout group places them:
    // five stars of 160 with four gaps of 10 take 840 of the row's 880.
    for (int i = 0; i < StarCount; ++i)
    {
        RectTransform& star =
            UiKit::Anchored("Star " + std::to_string(i + 1), row, {0.5f, 0.5f}, {0, 0}, {160, 160});
        UI::Image& image = star.GetSceneObject().AddComponent<UI::Image>();
        image.preserveAspect = true;
        image.color = Orange;
        view.starsImage.emplace_back(&image);
        view.starsButton.emplace_back(&star.GetSceneObject().AddComponent<UI::Button>());
    }
    view.rateButton = &DemoKit::Button(card, "Rate", {0.5f, 0}, {-215, 60}, {400, 140}, Green, 54);
    view.laterButton = &DemoKit::Button(card, "Later", {0.5f, 0}, {215, 60}, {400, 140}, Navy, 54);
    // Hidden only after every field is wired; it stays out of sight until the module shows it.
    popup.SetActive(false);
    return view;
}

// What the buttons did, told once the module has handled them (these handlers come later).
void LogResults()
{
    ExampleRateUsView* example = demo.example.Get();
    RateUsPopupView* popup = demo.popup.Get();
    if (!example || !popup)
        return;
    // The level is read after the module has raised it, so the message gives the new level.
    example->OnLevelUpClick.Add(
        []
        {
            ShowStatus("level up: level " + std::to_string(Level()));
            ShowRule();
        });
    example->OnShowRateClick.Add(
        []
        {
            ShowStatus(std::string("asked for a rating at level ") + std::to_string(Level()) + ": " +
                       (PopupShown() ? "the prompt shows"
                        : WasRated() ? "already rated, nothing shows"
                                     : "too early, nothing shows"));
            // The popup wires its stars when it first shows; these come after its own handlers.
            RateUsPopupView* shown = demo.popup.Get();
            // Stops unless the popup is showing for the first time. Without the flag, the second
            // showing would add a second set of handlers and each star tap would be logged twice.
            if (demo.starsLogged || !PopupShown() || !shown)
                return;
            demo.starsLogged = true;
            // The index is captured by value because the handler outlives the loop. Running after
            // the popup's handler, it reads the rating that this tap has just set.
            for (std::size_t i = 0; i < shown->starsButton.size(); ++i)
                shown->starsButton[i].Get()->OnClick.Add(
                    [i]
                    {
                        ShowStatus("tapped star " + std::to_string(i + 1) + ": rating " +
                                   std::to_string(demo.popup.Get()->CurrentRate()));
                    });
        });
    // The stored flag decides the wording, not the number of stars, so the threshold for a real
    // rating stays in the module.
    popup->OnRateButtonClick.Add(
        [](int rate)
        {
            ShowStatus("rated " + std::to_string(rate) + " stars: " +
                       (WasRated() ? "marked as rated" : "not a rating, the prompt may come again"));
            ShowRule();
        });
    popup->OnLaterButtonClick.Add([] { ShowStatus("later: nothing stored"); });
}

void ScriptFinger(SceneObject& host)
{
    // Returns an action and does not tap at once: the object is looked up when the step runs, so
    // its position is current. A missing path throws, so a renamed object stops the script instead
    // of being skipped silently.
    auto tap = [](std::string path)
    {
        return [path]
        {
            SceneObject* object = demo.canvas.Get() ? demo.canvas.Get()->Find(path) : nullptr;
            if (!object)
                throw std::logic_error("rate-us demo: no " + path);
            // The tap is queued one frame ahead, so a step run in frame f + 20 is felt in frame f
            // + 21.
            demo.run.Input().Tap(Time::FrameCount() + 1, DemoKit::ScreenCentre(object->GetTransform()));
        };
    };
    // Steps count from the current frame, so the time spent on loading doesn't shift them.
    const int f = Time::FrameCount();
    const std::string star = "Screen/RateUsPopup/Card/Stars/Star ";
    const std::string rate = "Screen/RateUsPopup/Card/Rate";
    auto& script = host.AddComponent<Demos::FingerScript>();
    // Stars 5, 2 and 3 are tapped in turn to show that a choice can go down as well as up before
    // it is confirmed; the last one, 3, is what gets rated.
    script.steps = {
        {f + 20, tap("Screen/Level up")},
        {f + 30, tap("Screen/Level up")},
        {f + 45, tap("Screen/Ask for a rating")}, // level 2: too early
        {f + 60, tap("Screen/Level up")},
        {f + 75, tap("Screen/Ask for a rating")},
        {f + 95, tap(star + "5")},
        {f + 105, tap(star + "2")},
        {f + 115, tap(star + "3")},
        {f + 130, tap(rate)}, // three stars: not a rating
        {f + 150, tap("Screen/Ask for a rating")},
        {f + 170, tap(star + "5")},
        {f + 190, tap(rate)},
        {f + 215, tap("Screen/Ask for a rating")}, // rated: nothing shows
    };
}

void SceneReady()
{
    LogResults();
    ShowRule();
    // Without a script the same handlers serve the player's own taps.
    if (demo.run.Scripted())
        if (SceneObject* canvas = demo.canvas.Get())
            ScriptFinger(*canvas);
}

void BuildScene(Scene&)
{
    SceneObject* context = SceneObject::Create("SceneContext");
    SceneObject& canvas = UiKit::Canvas("RateUsCanvas", 0);
    demo.canvas = &canvas;
    SceneObject::Create("EventSystem")->AddComponent<UI::EventSystem>();
    UiKit::Panel(UiKit::Stretched("Background", canvas.GetTransform()), Paper);
    Transform& root = UiKit::Stretched("Screen", canvas.GetTransform()).GetTransform();
    demo.example = &BuildExample(root);
    demo.status = &UiKit::Label(UiKit::Anchored("Status", root, {0.5f, 0}, {0, 70}, {1000, 150}), "", 40, Ink,
                                UI::TextAnchor::MiddleCenter);
    // Lets the longer status messages break within the label's width of 1000.
    demo.status.Get()->horizontalOverflow = UI::HorizontalWrapMode::Wrap;
    demo.popup = &BuildPopup(root);

    // Added last, although its object was created first, so no installer can run before both views
    // exist with their fields set.
    auto& sceneContext = context->AddComponent<Di::SceneContext>();
    sceneContext.AddInstaller(
        [](Di::DiContainer& container)
        {
            QuorvelCommon::RateUs::Installer::RateSettingsInstaller::Install(container);
            QuorvelCommon::RateUs::Example::ExampleRateUsInstaller::Install(container);
            QuorvelCommon::RateUs::Installer::RateUsInstaller::Install(container);
        });
}

void Start(Host::AppContext& context)
{
    // Clears what an earlier run left, including starsLogged, which would otherwise keep the new
    // popup's stars from being logged.
    demo = {};
    demo.run.Start(context, "rateus", BuildScene, SceneReady);
}

void Stop()
{
    if (demo.run.Project())
    {
        // Fetched before the run stops, while the project is still there to resolve it, and used
        // afterwards for the file's place and the level.
        const auto data = demo.run.Project()->Container()->Resolve<DataContainer>();
        // Saved before the file is read back, so the log shows the state at the end of the run.
        data->Save();
        demo.run.Stop();
        std::ifstream file(data->SaveLocation() / "RateUsData.sav");
        std::stringstream text;
        // If the file can't be opened, nothing is copied and the log line simply ends after the
        // file name.
        text << file.rdbuf();
        Log::Info("rate-us demo: level " +
                  std::to_string(data->GetData<QuorvelCommon::UserProfile::UserData>().Level()) +
                  ", RateUsData.sav: " + text.str());
    }
    demo = {};
}

// Its constructor runs during static initialization, which enters the demo under its name with no
// call from elsewhere.
const Demos::DemoRegistrar registrar{
    {"rateus", "the common library's rate-the-app prompt: level threshold, star popup, store page", Start,
     Stop}};
} // namespace
