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
#include "Main/Demos/DemoRegistry.h"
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
using QuorvelCommon::RateUs::Example::ExampleRateUsView;
using QuorvelCommon::RateUs::UI::RateUsPopupView;
using QuorvelCommon::SaveSystem::DataContainer;

constexpr const char* SceneName = "RateUsDemo";
constexpr int StarCount = 5;
const Color Paper{0.96f, 0.94f, 0.90f};
const Color Ink{0.20f, 0.22f, 0.28f};
const Color Muted{0.50f, 0.52f, 0.58f};
const Color Navy{0.22f, 0.32f, 0.48f};
const Color Green{0.36f, 0.72f, 0.42f};
const Color Blue{0.29f, 0.56f, 0.85f};
const Color Orange{0.98f, 0.60f, 0.22f};

struct Demo
{
    std::unique_ptr<Di::ProjectContext> project;
    Ref<ExampleRateUsView> example;
    Ref<RateUsPopupView> popup;
    Ref<UI::Text> status;
    Ref<UI::Text> rule;
    Ref<SceneObject> canvas;
    Host::ScriptedInput* input = nullptr;
    bool scripted = false;
    bool starsLogged = false;
};
Demo demo;

std::shared_ptr<Di::DiContainer> SceneContainer()
{
    return demo.project ? demo.project->SceneContainer(SceneName) : nullptr;
}

bool WasRated()
{
    auto data = demo.project ? demo.project->Container()->Resolve<DataContainer>() : nullptr;
    return data && data->GetData<QuorvelCommon::RateUs::RateUsData>().WasRated();
}

int Level()
{
    auto data = demo.project ? demo.project->Container()->Resolve<DataContainer>() : nullptr;
    return data ? data->GetData<QuorvelCommon::UserProfile::UserData>().Level() : 0;
}

bool PopupShown()
{
    const RateUsPopupView* popup = demo.popup.Get();
    return popup && popup->GetSceneObject().IsActiveSelf();
}

void ShowStatus(const std::string& text)
{
    if (UI::Text* status = demo.status.Get())
        status->SetText(text);
    Log::Info("rate-us demo: " + text);
}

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
    demo.rule = &UiKit::Label(UiKit::Anchored("Rule", card, {0.5f, 1}, {0, -400}, {900, 80}), "", 40, Muted,
                              UI::TextAnchor::MiddleCenter);

    auto& view = root.GetSceneObject().AddComponent<ExampleRateUsView>();
    view.levelText = &level;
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
            if (demo.starsLogged || !PopupShown() || !shown)
                return;
            demo.starsLogged = true;
            for (std::size_t i = 0; i < shown->starsButton.size(); ++i)
                shown->starsButton[i].Get()->OnClick.Add(
                    [i]
                    {
                        ShowStatus("tapped star " + std::to_string(i + 1) + ": rating " +
                                   std::to_string(demo.popup.Get()->CurrentRate()));
                    });
        });
    popup->OnRateButtonClick.Add(
        [](int rate)
        {
            ShowStatus("rated " + std::to_string(rate) + " stars: " +
                       (WasRated() ? "marked as rated" : "not a rating, the prompt may come again"));
            ShowRule();
        });
    popup->OnLaterButtonClick.Add([] { ShowStatus("later: nothing stored"); });
}

// Runs the scripted finger's steps at their frames; each step aims at where things are then.
class FingerScript : public Component
{
public:
    std::vector<std::pair<int, std::string>> taps;
    void Update() override
    {
        while (!taps.empty() && taps.front().first <= Time::FrameCount())
        {
            const std::string path = taps.front().second;
            taps.erase(taps.begin());
            SceneObject* object = demo.canvas.Get() ? demo.canvas.Get()->Find(path) : nullptr;
            if (!object)
                throw std::logic_error("rate-us demo: no " + path);
            demo.input->Tap(Time::FrameCount() + 1, DemoKit::ScreenCentre(object->GetTransform()));
        }
    }
};

void ScriptFinger(SceneObject& host)
{
    const int f = Time::FrameCount();
    const std::string stars = "Screen/RateUsPopup/Card/Stars/Star ";
    auto& script = host.AddComponent<FingerScript>();
    script.taps = {
        {f + 20, "Screen/Level up"},
        {f + 30, "Screen/Level up"},
        {f + 45, "Screen/Ask for a rating"},
        {f + 60, "Screen/Level up"},
        {f + 75, "Screen/Ask for a rating"},
        {f + 95, stars + "5"},
        {f + 105, stars + "2"},
        {f + 115, stars + "3"},
        {f + 130, "Screen/RateUsPopup/Card/Rate"},
        {f + 150, "Screen/Ask for a rating"},
        {f + 170, stars + "5"},
        {f + 190, "Screen/RateUsPopup/Card/Rate"},
        {f + 215, "Screen/Ask for a rating"},
    };
}

void SceneReady(Scene& scene, LoadSceneMode)
{
    if (scene.Name() != SceneName)
        return;
    LogResults();
    ShowRule();
    if (demo.scripted)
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
    demo.status.Get()->horizontalOverflow = UI::HorizontalWrapMode::Wrap;
    demo.popup = &BuildPopup(root);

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
    UI::Font::Default();
    demo = {};
    demo.input = &context.input;
    demo.scripted = context.options.headless || context.options.offscreen;
    demo.project = DemoKit::BuildProject("rateus", demo.scripted);
    SceneManager::Instance().RegisterScene(SceneName, BuildScene);
    SceneManager::Instance().OnSceneLoaded.Add(&SceneReady);
    SceneManager::Instance().LoadScene(SceneName);
}

void Stop()
{
    SceneManager::Instance().OnSceneLoaded.Remove(&SceneReady);
    if (demo.project)
    {
        const auto data = demo.project->Container()->Resolve<DataContainer>();
        data->Save();
        demo.project->Dispose();
        std::ifstream file(data->SaveLocation() / "RateUsData.sav");
        std::stringstream text;
        text << file.rdbuf();
        Log::Info("rate-us demo: level " +
                  std::to_string(data->GetData<QuorvelCommon::UserProfile::UserData>().Level()) +
                  ", RateUsData.sav: " + text.str());
    }
    demo = {};
}

const Demos::DemoRegistrar registrar{
    {"rateus", "the common library's rate-the-app prompt: level threshold, star popup, store page", Start,
     Stop}};
} // namespace
