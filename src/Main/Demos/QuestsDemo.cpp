// `cobbler --demo quests`: the common library's daily quests and achievements over a small
// configuration (assets/settings/QuestSettingsInstaller.json). The module's example controller
// draws its debug buttons along the top; the demo's own panel logs blue (TestType) and orange
// (TestType1) events, opens both windows and jumps the quest clock a day ahead, with the wallet
// shown. Headless and offscreen runs script a finger: events until every daily quest is done,
// each claim and the extra reward, two stages of an achievement, a jump of the clock; the wallet
// is logged after each claim and the saved records at the end.
#include "Content/Ui/UiKit.h"
#include "Engine/Animation/AnimationClip.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Animation/AnimatorController.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/Core/Resources.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Di/DiContainer.h"
#include "Engine/Di/SceneContext.h"
#include "Engine/Host/ScriptedInput.h"
#include "Engine/UI/BuiltinSprites.h"
#include "Engine/UI/ContentSizeFitter.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/HorizontalOrVerticalLayoutGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Mask.h"
#include "Engine/UI/ScrollRect.h"
#include "Main/Demos/DemoKit.h"
#include "Main/Demos/DemoPalette.h"
#include "Main/Demos/DemoRegistry.h"
#include "Main/Demos/FingerScript.h"
#include "Main/Demos/ModuleDemo.h"
#include "QuorvelCommon/Common/Extensions/DateTimeExtensions.h"
#include "QuorvelCommon/Quest/Data/AchievementsData.h"
#include "QuorvelCommon/Quest/Data/DailyQuestData.h"
#include "QuorvelCommon/Quest/EventsLogger/IEventsLogger.h"
#include "QuorvelCommon/Quest/Example/ExampleQuestContoller.h"
#include "QuorvelCommon/Quest/Installers/QuestModuleInstaller.h"
#include "QuorvelCommon/Quest/Quests/Config/DailyQuestsConfig.h"
#include "QuorvelCommon/Quest/Quests/Config/QuestSettingsInstaller.h"
#include "QuorvelCommon/Quest/Quests/Ui/DailyQuestWindow.h"
#include "QuorvelCommon/Quest/Services/IService.h"
#include "QuorvelCommon/Quest/Services/QuestClock.h"
#include "QuorvelCommon/Quest/Ui/AchievementsUi/AchievementsWindow.h"
#include "QuorvelCommon/Quest/Ui/Common/QuestNotificationView.h"
#include "QuorvelCommon/SaveSystem/DataContainer.h"
#include "QuorvelCommon/UserProfile/BaseUserProfileModel.h"
#include "QuorvelCommon/UserProfile/Scripts/Currencies.h"
#include "QuorvelCommon/Utils/RandomSource.h"

#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

namespace
{
using namespace Engine;
using Content::Ui::UiKit;
using Demos::DemoKit;
using namespace Demos::DemoPalette;
namespace Quest = QuorvelCommon::Quest;
using Quest::Config::EventType;
using Quest::Ui::MaskableProgress;
using Quest::Ui::AchievementsUi::AchievementItem;
using Quest::Ui::AchievementsUi::AchievementsWindow;
using Quest::Ui::DailyQuest::DailyQuestItem;
using Quest::Ui::DailyQuest::DailyQuestWindow;
using Quest::Ui::DailyQuest::ExtraRewardContainer;
using QuorvelCommon::SaveSystem::DataContainer;
using QuorvelCommon::UserProfile::BaseUserProfileModel;
using QuorvelCommon::UserProfile::Scripts::Currencies;

const Color Dim{0.05f, 0.06f, 0.09f, 0.6f};
const Color Grey{0.72f, 0.72f, 0.74f};
const Color Card{0.99f, 0.98f, 0.96f};

// State of the one run, kept at namespace scope so that button handlers and script steps can reach
// it without captures. Start and Stop both assign a fresh value, so nothing carries over between
// runs. The scene references are filled while the scene is built, and the refresh helpers check
// them for null before writing.
struct Demo
{
    Demos::ModuleDemo run;
    Ref<SceneObject> canvas;
    Ref<DailyQuestWindow> daily;
    Ref<AchievementsWindow> achievements;
    Ref<UI::Text> coins;
    Ref<UI::Text> keys;
    Ref<UI::Text> clock;
    Ref<UI::Text> status;
    // What the scripted finger last tapped, used by OnWallet to name the cause of a wallet change.
    // It is not cleared after a log line, so a later change keeps the label until the next tap.
    // Without the script it stays empty and the log says "an update".
    std::string claiming;
    // Id of the daily row chosen by the claim step. The finder stores it just before the tap's
    // label is composed from it.
    int claimedQuest = 0;
};
Demo demo;

// Looks the service up in the scene's container on each call instead of caching it, because
// handlers are wired up before that container exists. Null comes back while there is no container,
// so callers test the result.
template <class T> std::shared_ptr<T> SceneService()
{
    auto container = demo.run.SceneContainer();
    return container ? container->Resolve<T>() : nullptr;
}

// The wallet's profile, like the saved data below, is resolved from the project's container and
// not the scene's. Both helpers return null when no project is running.
std::shared_ptr<BaseUserProfileModel> Profile()
{
    return demo.run.Project() ? demo.run.Project()->Container()->Resolve<BaseUserProfileModel>() : nullptr;
}

std::shared_ptr<DataContainer> Saves()
{
    return demo.run.Project() ? demo.run.Project()->Container()->Resolve<DataContainer>() : nullptr;
}

int Count(const char* currency)
{
    auto profile = Profile();
    return profile ? static_cast<int>(profile->GetCurrencyCount(currency)) : 0;
}

// The log line is written even when the label is missing, so a run can be followed from the log
// alone.
void ShowStatus(const std::string& text)
{
    if (UI::Text* status = demo.status.Get())
        status->SetText(text);
    Log::Info("quests demo: " + text);
}

void RefreshWallet()
{
    if (UI::Text* coins = demo.coins.Get())
        coins->SetText(std::to_string(Count(Currencies::COINS)));
    if (UI::Text* keys = demo.keys.Get())
        keys->SetText(std::to_string(Count(Currencies::KEYS)));
}

void OnWallet()
{
    // The labels are refreshed before the log line, and both read the profile through Count. A
    // claim of quest 3, for example, logs "wallet after claiming daily quest 3: coins=...
    // keys=...".
    RefreshWallet();
    Log::Info("quests demo: wallet after " +
              (demo.claiming.empty() ? std::string("an update") : demo.claiming) + ": coins=" +
              std::to_string(Count(Currencies::COINS)) + " keys=" + std::to_string(Count(Currencies::KEYS)));
}

// One entry per active quest: id, progress over the target of its first stage, and a mark once the
// reward is taken. Two quests could read "1 3/5, 4 2/2 claimed". The text is empty when the saves
// or the scene's configuration cannot be reached, for instance before the scene container exists.
std::string DailySummary()
{
    auto saves = Saves();
    auto config = SceneService<Quest::Config::DailyQuestsConfig>();
    if (!saves || !config)
        return {};
    std::string text;
    for (const auto& [id, quest] : saves->GetData<Quest::Data::DailyQuestData>().ActiveQuests)
        text += (text.empty() ? "" : ", ") + std::to_string(id) + " " + std::to_string(quest.Progress) + "/" +
                std::to_string(config->GetTaskById(id).TargetOfStage(0)) +
                (quest.GettingReward ? " claimed" : "");
    return text;
}

void RefreshClock()
{
    auto clock = SceneService<Quest::Services::QuestClock>();
    auto saves = Saves();
    UI::Text* label = demo.clock.Get();
    if (!clock || !saves || !label)
        return;
    // The remaining time is measured against the quest clock rather than the system's, so a jump
    // made with the panel's button shows in the countdown on the next frame.
    const auto left =
        saves->GetData<Quest::Data::DailyQuestData>().RefreshTime - static_cast<std::int64_t>(clock->Now());
    label->SetText("New daily quests in " + QuorvelCommon::Common::Extensions::ToHhMmSs(left));
}

// --- Animations: scale pops, since UI layout owns positions. ---

std::shared_ptr<AnimationClip> ScaleClip(const char* name,
                                         std::initializer_list<std::pair<float, float>> keys)
{
    // Each pair is a time and a uniform scale. Smooth interpolation eases between keys, and a
    // single key gives a constant scale.
    auto clip = std::make_shared<AnimationClip>(name);
    for (const auto& [time, scale] : keys)
        clip->Curves("").scale.AddKey(time, Vector3(scale), Interpolation::Smooth);
    return clip;
}

// The window grows from 85% to full size in 0.22 s and shrinks back in 0.16 s. "Empty" needs no
// clip here because a closed window is hidden by deactivating its root, unlike the banner, which
// stays active.
Animator& WindowAnimator(SceneObject& root)
{
    auto controller = std::make_shared<AnimatorController>("QuestWindow");
    controller->AddState("Empty", nullptr);
    controller->AddState("Appear", ScaleClip("Appear", {{0.0f, 0.85f}, {0.22f, 1.0f}}));
    controller->AddState("Disappear", ScaleClip("Disappear", {{0.0f, 1.0f}, {0.16f, 0.85f}}));
    return root.AddComponent<Animator>(controller);
}

// The banner object stays active, so "Empty" carries a clip that holds it at scale 0, out of
// sight. "Appear" grows it in 0.25 s, holds it until 1.9 s and shrinks it to nothing at 2.2 s, so
// it ends in the same hidden look without a separate closing state.
Animator& BannerAnimator(SceneObject& banner)
{
    auto controller = std::make_shared<AnimatorController>("QuestBanner");
    controller->AddState("Empty", ScaleClip("Empty", {{0.0f, 0.0f}}));
    controller->AddState("Appear",
                         ScaleClip("Appear", {{0.0f, 0.0f}, {0.25f, 1.0f}, {1.9f, 1.0f}, {2.2f, 0.0f}}));
    return banner.AddComponent<Animator>(controller);
}

// --- Pieces of rows and windows. ---

MaskableProgress& Bar(Transform& parent, const char* name, Vector2 offset, Vector2 size, Color fill)
{
    // The track has a rounded panel and a mask, so the filler inside is clipped to the rounded
    // shape at any width. The two rects are handed to the progress component together with the
    // score label.
    RectTransform& track = UiKit::Anchored(name, parent, {0, 0}, offset, size);
    UiKit::Panel(track, Track, "rounded");
    track.GetSceneObject().AddComponent<UI::Mask>();
    // Pinned to the left edge at full height and zero width, the filler shows nothing until it is
    // given a width. The score label is created after it and so comes later among the track's
    // children.
    RectTransform& filler = UiKit::Anchored("Fill", track, {0, 0.5f}, {0, 0}, {0, size.y});
    UiKit::Panel(filler, fill, "rounded").raycastTarget = false;
    auto& bar = track.GetSceneObject().AddComponent<MaskableProgress>();
    bar.Original = &track;
    bar.Filler = &filler;
    bar.ScoreLabel =
        &UiKit::Label(UiKit::Stretched("Score", track), "", 30, Ink, UI::TextAnchor::MiddleCenter);
    return bar;
}

SceneObject& Icon(Transform& parent, const char* name, const char* sprite, Vector2 anchor, Vector2 offset,
                  float size, Color color = Color::White())
{
    RectTransform& rect = UiKit::Anchored(name, parent, anchor, offset, {size, size});
    UI::Image& image = rect.GetSceneObject().AddComponent<UI::Image>();
    image.sprite = UI::BuiltinSprites::Get(sprite);
    image.color = color;
    // Icons are decoration: a tap on one must reach the row or button it lies on.
    image.raycastTarget = false;
    return rect.GetSceneObject();
}

UI::Button& RowButton(Transform& row, const char* name, Color color)
{
    // Both variants read "Claim" and take the same place, so a row shows one or the other without
    // moving anything. The object is renamed afterwards to tell the live button from the grey one
    // in the hierarchy.
    UI::Button& button = DemoKit::Button(row, "Claim", {1, 0.5f}, {-24, -24}, {190, 84}, color, 38);
    button.GetSceneObject().SetName(name);
    return button;
}

// A row: background, description, two bars (open and claimed), reward, buttons and the check.
template <class Item> struct RowParts
{
    SceneObject* row = nullptr;
    Item* item = nullptr;
    SceneObject* disabledBackground = nullptr;
    UI::Text* description = nullptr;
    MaskableProgress* bar = nullptr;
    MaskableProgress* disabledBar = nullptr;
    SceneObject* coin = nullptr;
    SceneObject* disabledCoin = nullptr;
    UI::Text* reward = nullptr;
    UI::Button* claim = nullptr;
    UI::Button* disabledClaim = nullptr;
};

// Builds the widgets that both kinds of row share and returns plain pointers to them; the template
// then wires these into the fields of its own item type. Open and finished versions of the bar and
// the coin are laid exactly on top of each other, so the item switches looks by activating one of
// a pair. The pointers belong to the row's objects and are used only while it is being built.
template <class Item> RowParts<Item> Row(Transform* parent, const char* name)
{
    SceneObject* row = SceneObject::CreateUi(name, parent);
    row->GetRectTransform()->sizeDelta = {920, 190};
    UiKit::Panel(*row->GetRectTransform(), Color::White(), "rounded");
    RowParts<Item> parts{row, &row->AddComponent<Item>()};
    Transform& t = row->GetTransform();
    // Created ahead of the text, bars and buttons, so the finished look's background stays behind
    // them in sibling order. It ignores raycasts, as it covers the whole row.
    parts.disabledBackground = &UiKit::Stretched("Done", t).GetSceneObject();
    UiKit::Panel(*parts.disabledBackground->GetRectTransform(), {0.90f, 0.93f, 0.88f}, "rounded")
        .raycastTarget = false;
    parts.description = &UiKit::Label(UiKit::Anchored("Description", t, {0, 1}, {30, -18}, {620, 70}), "", 40,
                                      Ink, UI::TextAnchor::MiddleLeft);
    parts.bar = &Bar(t, "Progress", {30, 30}, {560, 54}, Blue);
    parts.disabledBar = &Bar(t, "DoneProgress", {30, 30}, {560, 54}, Green);
    parts.coin = &Icon(t, "Coin", "coin", {1, 1}, {-150, -22}, 56);
    parts.disabledCoin = &Icon(t, "DoneCoin", "coin", {1, 1}, {-150, -22}, 56, {1, 1, 1, 0.45f});
    parts.reward = &UiKit::Label(UiKit::Anchored("Reward", t, {1, 1}, {-24, -18}, {120, 64}), "0", 42, Ink,
                                 UI::TextAnchor::MiddleRight);
    parts.claim = &RowButton(t, "Claim", Green);
    parts.disabledClaim = &RowButton(t, "Locked", Grey);
    return parts;
}

// Registers builder functions in place of stored prefabs. A builder runs when its name is
// requested and creates a fresh row under the given parent, so the registration itself puts
// nothing in the scene. The names are lookup keys and have to match what the requesting side uses.
void RegisterRowTemplates()
{
    Resources::RegisterTemplate("DailyItem",
                                [](Transform* parent)
                                {
                                    auto parts = Row<DailyQuestItem>(parent, "DailyItem");
                                    DailyQuestItem& item = *parts.item;
                                    item._description = parts.description;
                                    item._maskableProgress = parts.bar;
                                    item._disableProgress = parts.disabledBar;
                                    item._rewardLabel = parts.reward;
                                    item._claimButton = parts.claim;
                                    item._disableClaimButton = parts.disabledClaim;
                                    item._enableCoinIcon = &parts.coin->GetTransform();
                                    item._disableCoinIcon = parts.disabledCoin;
                                    item._disableBackground = parts.disabledBackground;
                                    // The check lies over the claim buttons' area at the right
                                    // edge, so it can stand in for them once the reward is taken.
                                    // The achievement row places its star the same way.
                                    item._checkRoot = &Icon(parts.row->GetTransform(), "Check", "check",
                                                            {1, 0.5f}, {-70, -24}, 84, Green);
                                    return parts.row;
                                });
    Resources::RegisterTemplate("AchievementItem",
                                [](Transform* parent)
                                {
                                    auto parts = Row<AchievementItem>(parent, "AchievementItem");
                                    AchievementItem& item = *parts.item;
                                    item._description = parts.description;
                                    item._maskableProgress = parts.bar;
                                    item._disabledProgress = parts.disabledBar;
                                    item._rewardLabel = parts.reward;
                                    item._claimButton = parts.claim;
                                    item._disabledClaimButton = parts.disabledClaim;
                                    item._coinIcon = &parts.coin->GetTransform();
                                    item._disabledCoinIcon = parts.disabledCoin;
                                    item._disabledBackground = parts.disabledBackground;
                                    item._completeAchievementRoot =
                                        &Icon(parts.row->GetTransform(), "Complete", "star", {1, 0.5f},
                                              {-70, -24}, 90);
                                    return parts.row;
                                });
}

// A window over a dimmed screen: a card with a title, a list and a close button.
struct WindowParts
{
    // holder stays active and carries the window component, while root is the part that is shown
    // and hidden. With the component on root, deactivating root would switch the component off as
    // well.
    SceneObject* holder;
    SceneObject* root;
    RectTransform* card;
    UI::ScrollRect* list;
    UI::Button* back;
};

// Builds the frame that both windows share. The card is 1500 high: the list starts 230 below its
// top and the close button fills the span from 1344 to 1464. A list height of 1100 ends at 1330,
// just above the button; the daily window passes 720, ending at 950, which leaves room for its
// bonus box from 980 to 1310.
WindowParts Window(Transform& canvas, const char* name, const char* title, float listHeight)
{
    SceneObject& holder = UiKit::Stretched(name, canvas).GetSceneObject();
    SceneObject& root = UiKit::Stretched("Root", holder.GetTransform()).GetSceneObject();
    UiKit::Panel(*root.GetRectTransform(), Dim);
    RectTransform& card = UiKit::Anchored("Card", root.GetTransform(), {0.5f, 0.5f}, {0, -150}, {1010, 1500});
    UiKit::Panel(card, Card, "rounded");
    RectTransform& header = UiKit::Anchored("Header", card, {0.5f, 1}, {0, 0}, {1010, 130});
    UiKit::Panel(header, Navy, "rounded");
    UiKit::Label(UiKit::Stretched("Title", header), title, 60, Color::White(), UI::TextAnchor::MiddleCenter);

    RectTransform& viewport = UiKit::Anchored("List", card, {0.5f, 1}, {0, -230}, {960, listHeight});
    // The mask clips rows that scroll out of the viewport. The image is fully transparent, so the
    // card shows through between the rows.
    viewport.GetSceneObject().AddComponent<UI::Mask>();
    viewport.GetSceneObject().AddComponent<UI::Image>().color = Color::Clear();
    auto& list = viewport.GetSceneObject().AddComponent<UI::ScrollRect>();
    list.horizontal = false;
    // The content starts with no height and the fitter grows it to what the layout asks for. Three
    // rows of 190 need 8 + 3 * 190 + 2 * 18 = 614, which fits the daily list of 720; more rows
    // than fit make the list scroll.
    RectTransform& content = UiKit::Anchored("Content", viewport, {0.5f, 1}, {0, 0}, {960, 0});
    auto& layout = content.GetSceneObject().AddComponent<UI::VerticalLayoutGroup>();
    layout.spacing = 18;
    layout.padding.top = 8;
    layout.childAlignment = UI::TextAnchor::UpperCenter;
    content.GetSceneObject().AddComponent<UI::ContentSizeFitter>().verticalFit =
        UI::ContentSizeFitter::FitMode::PreferredSize;
    list.SetContent(&content);

    UI::Button& back = DemoKit::Button(card, "Close", {0.5f, 0}, {0, 36}, {420, 120}, Navy, 50);
    // Hidden only after its children are built, so the window starts closed and waits for its
    // service to open it.
    root.SetActive(false);
    return {&holder, &root, &card, &list, &back};
}

// Adds what the achievements window lacks: the countdown under the header and the bonus box under
// the list. The animator goes on root, next to the dimmed backdrop, so card and backdrop scale
// together.
DailyQuestWindow& BuildDailyWindow(Transform& canvas)
{
    WindowParts parts = Window(canvas, "DailyQuestWindow", "Daily Quests", 720);
    auto& window = parts.holder->AddComponent<DailyQuestWindow>();
    window.Root = &parts.root->GetTransform();
    window.Animator = &WindowAnimator(*parts.root);
    window._tasksRect = parts.list;
    window._backButton = parts.back;
    window._timerLabel = &UiKit::Label(UiKit::Anchored("Timer", *parts.card, {0.5f, 1}, {0, -140}, {900, 70}),
                                       "", 40, Muted, UI::TextAnchor::MiddleCenter);

    // The extra reward of the period, under the list.
    RectTransform& box = UiKit::Anchored("ExtraReward", *parts.card, {0.5f, 0}, {0, 190}, {960, 330});
    UiKit::Panel(box, {0.99f, 0.93f, 0.80f}, "rounded");
    auto& extra = box.GetSceneObject().AddComponent<ExtraRewardContainer>();
    Transform& t = box.GetTransform();
    extra._disableBackground = &UiKit::Stretched("Done", t).GetSceneObject();
    UiKit::Panel(*extra._disableBackground.Get()->GetRectTransform(), {0.90f, 0.93f, 0.88f}, "rounded");
    // Open and claimed headers share one place and differ only in text, like the doubled bars,
    // coins, values and buttons of this box.
    auto header = [&t](const char* name, const char* text)
    {
        return &UiKit::Label(UiKit::Anchored(name, t, {0, 1}, {30, -20}, {640, 70}), text, 44, Ink,
                             UI::TextAnchor::MiddleLeft)
                    .GetSceneObject();
    };
    extra._enableHeader = header("Header", "Bonus for every quest");
    extra._disableHeader = header("DoneHeader", "Bonus claimed");
    extra._maskableProgress = &Bar(t, "Progress", {30, 120}, {600, 60}, Orange);
    extra._disableProgress = &Bar(t, "DoneProgress", {30, 120}, {600, 60}, Green);
    extra._enableCoins = &Icon(t, "Coins", "coin", {1, 1}, {-170, -24}, 64);
    extra._disableCoins = &Icon(t, "DoneCoins", "coin", {1, 1}, {-170, -24}, 64, {1, 1, 1, 0.45f});
    extra._rewardValue = &UiKit::Label(UiKit::Anchored("Reward", t, {1, 1}, {-30, -20}, {130, 72}), "0", 48,
                                       Ink, UI::TextAnchor::MiddleRight);
    extra._rewardDisableValue = &UiKit::Label(UiKit::Anchored("DoneReward", t, {1, 1}, {-30, -20}, {130, 72}),
                                              "0", 48, Muted, UI::TextAnchor::MiddleRight);
    extra._claimExtraButton = &DemoKit::Button(t, "Claim bonus", {1, 0}, {-30, 30}, {280, 110}, Orange, 40);
    extra._claimExtraDisableButton = &DemoKit::Button(t, "Locked", {1, 0}, {-30, 30}, {280, 110}, Grey, 40);
    extra._checkMark = &Icon(t, "Check", "check", {1, 0}, {-110, 40}, 96, Green);
    window._extraRewardContainer = &extra;
    // The window's coin icon is the bonus box's open one, so this line must stay below the
    // assignment of _enableCoins; above it there would be no object to take the transform from.
    window._currentMoneyIcon = &extra._enableCoins.Get()->GetTransform();
    return window;
}

AchievementsWindow& BuildAchievementsWindow(Transform& canvas)
{
    WindowParts parts = Window(canvas, "AchievementsWindow", "Achievements", 1100);
    auto& window = parts.holder->AddComponent<AchievementsWindow>();
    window.Root = &parts.root->GetTransform();
    window.Animator = &WindowAnimator(*parts.root);
    window._achievementsRect = parts.list;
    window._backButton = parts.back;
    return window;
}

void BuildBanner(Transform& canvas)
{
    // The banner hangs on the canvas itself, not in a window, so it can appear whichever window is
    // open. Both icons take the same spot, one for each kind of notification.
    RectTransform& banner = UiKit::Anchored("Banner", canvas, {0.5f, 1}, {0, -140}, {1000, 210});
    UiKit::Panel(banner, Navy, "rounded");
    auto& view = banner.GetSceneObject().AddComponent<Quest::Ui::Common::QuestNotificationView>();
    Transform& t = banner.GetTransform();
    view._dailyIcon = &Icon(t, "DailyIcon", "check", {0, 0.5f}, {30, 0}, 150, Green).GetTransform();
    view._achievementIcon = &Icon(t, "AchievementIcon", "star", {0, 0.5f}, {30, 0}, 150).GetTransform();
    view._header = &UiKit::Label(UiKit::Anchored("Header", t, {0, 1}, {210, -30}, {740, 80}), "", 50, Orange,
                                 UI::TextAnchor::MiddleLeft);
    view._description = &UiKit::Label(UiKit::Anchored("Description", t, {0, 0}, {210, 36}, {740, 80}), "", 44,
                                      Color::White(), UI::TextAnchor::MiddleLeft);
    view._animator = &BannerAnimator(banner.GetSceneObject());
}

// The demo's own panel: the wallet, the debug actions and what they did.
void BuildPanel(Transform& root)
{
    RectTransform& header = UiKit::Anchored("Header", root, {0.5f, 1}, {0, -170}, {1032, 150});
    UiKit::Panel(header, Navy, "rounded");
    UiKit::Label(UiKit::Anchored("Title", header, {0, 0.5f}, {36, 0}, {360, 100}), "Quests", 64,
                 Color::White(), UI::TextAnchor::MiddleLeft);
    // Makes one wallet counter and stores its label through the reference, which RefreshWallet
    // later writes to. The offsets count from the header's right edge: -290 is -24 less a pill of
    // 250 and a gap of 16.
    auto pill = [&header](const char* name, const char* icon, float x, Ref<UI::Text>& count)
    {
        RectTransform& rect = UiKit::Anchored(name, header, {1, 0.5f}, {x, 0}, {250, 100});
        UiKit::Panel(rect, {0, 0, 0, 0.25f}, "rounded");
        Icon(rect, "Icon", icon, {0, 0.5f}, {12, 0}, 78);
        count = &UiKit::Label(UiKit::Anchored("Count", rect, {1, 0.5f}, {-20, 0}, {140, 80}), "0", 50,
                              Color::White(), UI::TextAnchor::MiddleRight);
    };
    pill("Keys", "key", -24, demo.keys);
    pill("Coins", "coin", -290, demo.coins);

    RectTransform& card = UiKit::Anchored("Actions", root, {0.5f, 1}, {0, -350}, {1032, 900});
    UiKit::Panel(card, Color::White(), "rounded");
    UiKit::Label(UiKit::Anchored("Hint", card, {0.5f, 1}, {0, -30}, {960, 80}),
                 "Log events, then claim in the windows", 42, Muted, UI::TextAnchor::MiddleCenter);
    // Returns a handler for one event type. The handler keeps its own copies of type and name;
    // name points to a string literal, so it stays valid after this function returns. The logger
    // is resolved at the tap, because the scene's container does not exist yet while the panel is
    // being built. The summary is read after the event is logged, so the status can show the new
    // progress.
    auto log = [](EventType type, const char* name)
    {
        return [type, name]
        {
            if (auto logger = SceneService<Quest::EventsLogger::IEventsLogger>())
                logger->LogEvent(type);
            ShowStatus(std::string("logged ") + name + ": daily " + DailySummary());
        };
    };
    DemoKit::Button(card, "+1 blue event", {0.5f, 1}, {-250, -150}, {470, 150}, Blue, 48)
        .OnClick.Add(log(EventType::TestType, "TestType"));
    DemoKit::Button(card, "+1 orange event", {0.5f, 1}, {250, -150}, {470, 150}, Orange, 48)
        .OnClick.Add(log(EventType::TestType1, "TestType1"));
    DemoKit::Button(card, "Daily Quests", {0.5f, 1}, {-250, -330}, {470, 150}, Green, 48)
        .OnClick.Add(
            []
            {
                if (auto service = SceneService<Quest::Services::IDailyQuestService>())
                    service->ShowWindow();
                ShowStatus("opened the daily quests: " + DailySummary());
            });
    DemoKit::Button(card, "Achievements", {0.5f, 1}, {250, -330}, {470, 150}, Purple, 48)
        .OnClick.Add(
            []
            {
                if (auto service = SceneService<Quest::Services::IAchievementsService>())
                    service->ShowWindow();
                ShowStatus("opened the achievements");
            });
    DemoKit::Button(card, "Jump clock +1 day", {0.5f, 1}, {0, -510}, {960, 150}, Navy, 48)
        .OnClick.Add(
            []
            {
                // The jump is the configured refresh interval, so it follows the settings instead
                // of assuming a day's length. When either service is missing the clock is left
                // alone.
                auto clock = SceneService<Quest::Services::QuestClock>();
                auto config = SceneService<Quest::Config::DailyQuestsConfig>();
                if (clock && config)
                    clock->Advance(config->RefreshInterval);
                ShowStatus("the clock jumped " + std::to_string(config ? config->RefreshInterval : 0) +
                           " s ahead");
            });
    demo.clock = &UiKit::Label(UiKit::Anchored("Clock", card, {0.5f, 1}, {0, -700}, {960, 80}), "", 44, Ink,
                               UI::TextAnchor::MiddleCenter);
    demo.status = &UiKit::Label(UiKit::Anchored("Status", root, {0.5f, 0}, {0, 60}, {1000, 260}), "", 38, Ink,
                                UI::TextAnchor::MiddleCenter);
    // A status can list every active quest with its progress, which may not fit one line of 1000
    // units, so it wraps.
    demo.status.Get()->horizontalOverflow = UI::HorizontalWrapMode::Wrap;
}

// Refreshes the countdown under the buttons once a frame.
class ClockLabel : public Component
{
public:
    void Update() override { RefreshClock(); }
};

// Lays out the whole run as pairs of frame number and action, counted from the current frame. Only
// the timing is fixed here: an action looks for its target when it fires, because the rows appear
// later and claim buttons come and go as progress changes. The steps are appended in rising frame
// order.
void ScriptFinger(SceneObject& host)
{
    auto at = [](std::function<Component*()> find, std::string what)
    {
        return [find = std::move(find), what = std::move(what)]
        {
            // The lookup has to come first: for a daily claim it also stores the quest id that the
            // label below reads.
            Component* target = find();
            // A missing target throws instead of being skipped, so a scripted run that no longer
            // matches the screen stops there and does not go on with wrong numbers.
            if (!target)
                throw std::logic_error("quests demo: nothing to tap for " + what);
            demo.claiming = what == "daily quest"
                                ? "claiming daily quest " + std::to_string(demo.claimedQuest)
                                : "claiming " + what;
            // The tap is queued for the following frame, at the target's centre as it is now. A
            // step at f + 20 therefore presses at f + 21 when it runs on time.
            demo.run.Input().Tap(Time::FrameCount() + 1, DemoKit::ScreenCentre(*target));
        };
    };
    // Finds an object by its path under the canvas and uses the same path as the label for logs
    // and errors.
    auto button = [at](std::string path)
    {
        return at(
            [path]() -> Component*
            {
                SceneObject* object = demo.canvas.Get() ? demo.canvas.Get()->Find(path) : nullptr;
                return object ? &object->GetTransform() : nullptr;
            },
            path);
    };
    // The claim button of the first daily row that shows one.
    auto claimDaily = [at]
    {
        return at(
            []() -> Component*
            {
                // A row whose claim button is hidden is passed over, so the same step can be
                // repeated: once a claim hides its button, the next call moves on to another row.
                for (const auto& item : demo.daily.Get()->Items())
                    if (UI::Button* claim = item.Get()->_claimButton.Get();
                        claim && claim->GetSceneObject().IsActiveSelf())
                    {
                        demo.claimedQuest = item.Get()->ItemData().QuestId;
                        return claim;
                    }
                return nullptr;
            },
            "daily quest");
    };
    auto claimAchievement = [at]
    {
        return at(
            []() -> Component*
            {
                // Takes the first achievement row that offers a claim, so which achievement is
                // meant depends on the progress at that moment and on the order of the rows.
                for (const auto& item : demo.achievements.Get()->Items())
                    if (UI::Button* claim = item.Get()->_claimButton.Get();
                        claim && claim->GetSceneObject().IsActiveSelf())
                        return claim;
                return nullptr;
            },
            "an achievement stage");
    };
    // These paths repeat the object names given in BuildPanel, Window and BuildScene, and the last
    // part is the button's caption. Changing a caption or a parent's name there makes the matching
    // step throw.
    const std::string actions = "Screen/Actions/";
    const std::string dailyCard = "DailyQuestWindow/Root/Card/";
    const std::string achievementsCard = "AchievementsWindow/Root/Card/";
    const int f = Time::FrameCount();
    auto& script = host.AddComponent<Demos::FingerScript>();
    // Eight blue and four orange events complete any draw of the configuration.
    for (int i = 0; i < 8; ++i)
        script.steps.emplace_back(f + 20 + i * 6, button(actions + "+1 blue event"));
    // The last blue tap is at f + 20 + 7 * 6 = f + 62, so the orange ones start after it; they end
    // at f + 88, before the window opens at f + 100.
    for (int i = 0; i < 4; ++i)
        script.steps.emplace_back(f + 70 + i * 6, button(actions + "+1 orange event"));
    // Opening a window is followed by 40 frames before the first claim, leaving time for the
    // pop-in to finish and the buttons to reach their final size and place. The bonus is claimed
    // after the three daily rows, since it rewards finishing the quests.
    const std::pair<int, std::function<void()>> rest[] = {
        {f + 100, button(actions + "Daily Quests")},
        {f + 140, claimDaily()},
        {f + 160, claimDaily()},
        {f + 180, claimDaily()},
        {f + 200, at([] { return demo.daily.Get()->_extraRewardContainer.Get()->_claimExtraButton.Get(); },
                     "the extra reward")},
        {f + 240, button(dailyCard + "Close")},
        {f + 270, button(actions + "Achievements")},
        {f + 310, claimAchievement()}, // Tapper, stage 1 of 2
        {f + 340, button(achievementsCard + "Close")},
    };
    for (const auto& step : rest)
        script.steps.push_back(step);
    // Brings the blue events to 8 + 6 = 14, which the second stage of the achievement needs. The
    // last of them is at f + 400, before the window is reopened at f + 420.
    for (int i = 0; i < 6; ++i)
        script.steps.emplace_back(f + 370 + i * 6, button(actions + "+1 blue event"));
    // The run ends with the clock jump and the daily window opened once more, so the list is on
    // screen after the refresh time has passed.
    const std::pair<int, std::function<void()>> last[] = {
        {f + 420, button(actions + "Achievements")},
        {f + 460, claimAchievement()}, // Tapper, stage 2 of 2: complete, then Champion is reached
        {f + 500, button(achievementsCard + "Close")},
        {f + 530, button(actions + "Achievements")}, // claims redraw their own row only
        {f + 570, claimAchievement()},               // Champion
        {f + 610, button(achievementsCard + "Close")},
        {f + 640, button(actions + "Jump clock +1 day")},
        {f + 670, button(actions + "Daily Quests")},
    };
    for (const auto& step : last)
        script.steps.push_back(step);
}

void SceneReady()
{
    // The first display comes before the subscription, so the starting balance appears on the
    // labels without being logged as a change.
    RefreshWallet();
    if (auto profile = Profile())
        profile->OnWalletUpdated.Add(+[] { OnWallet(); });
    if (SceneObject* canvas = demo.canvas.Get())
    {
        // The countdown starts only now, when the scene is ready. In an interactive run this is
        // all that is added; the finger joins only when the run is scripted.
        canvas->AddComponent<ClockLabel>();
        if (demo.run.Scripted())
            ScriptFinger(*canvas);
    }
}

// Sibling order on the canvas decides what covers what: background, panel, the two windows, then
// the banner, which has to stay visible over an open window. The row templates are registered
// before anything that may ask for them.
void BuildScene(Scene&)
{
    RegisterRowTemplates();
    SceneObject* context = SceneObject::Create("SceneContext");
    SceneObject::Create("ObjectPool");
    SceneObject& canvas = UiKit::Canvas("QuestCanvas", 0);
    demo.canvas = &canvas;
    SceneObject::Create("EventSystem")->AddComponent<UI::EventSystem>();
    UiKit::Panel(UiKit::Stretched("Background", canvas.GetTransform()), Paper);
    Transform& root = UiKit::Stretched("Screen", canvas.GetTransform()).GetTransform();
    BuildPanel(root);
    demo.daily = &BuildDailyWindow(canvas.GetTransform());
    demo.achievements = &BuildAchievementsWindow(canvas.GetTransform());
    BuildBanner(canvas.GetTransform());
    SceneObject::Create("ExampleQuestContoller")->AddComponent<Quest::Example::ExampleQuestContoller>();

    // The context component is added after the windows, the banner and the example controller, so
    // they already exist when the scene's services are set up.
    auto& sceneContext = context->AddComponent<Di::SceneContext>();
    sceneContext.AddInstaller(
        [](Di::DiContainer& container)
        {
            // Settings and the seeded random source are bound ahead of the quest module, so its
            // installer finds both in the container. A run with the same seed then draws the same
            // quests.
            Quest::Config::QuestSettingsInstaller::Install(container);
            // Replayable draws: the run's seed.
            container.Bind<QuorvelCommon::Utils::RandomSource>().FromInstance(
                std::make_shared<QuorvelCommon::Utils::RandomSource>(demo.run.Seed()));
            Quest::Installers::QuestModuleInstaller::Install(container);
        });
}

void Start(Host::AppContext& context)
{
    // Cleared before the run starts, because building the scene fills these references again.
    demo = {};
    demo.run.Start(context, "quests", BuildScene, SceneReady);
}

// Reads a whole file into a string. A file that cannot be opened gives an empty string, so the
// final log line is still written, just without the records.
std::string FileText(const std::filesystem::path& path)
{
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

void Stop()
{
    // data shares ownership of the save container, which keeps it readable after the run has
    // stopped.
    if (auto data = Saves())
    {
        // Logged before the run stops, since the summary needs the configuration from the scene's
        // container.
        Log::Info("quests demo: daily " + DailySummary());
        // The records go to disk before the file is read back for the log, so the line shows this
        // run's state.
        data->Save();
        demo.run.Stop();
        Log::Info(
            "quests demo: coins=" +
            std::to_string(static_cast<int>(
                data->GetData<QuorvelCommon::UserProfile::UserInventory>().GetItemCount(Currencies::COINS))) +
            ", AchievementsData.sav: " + FileText(data->SaveLocation() / "AchievementsData.sav"));
    }
    demo.run.Stop();
    demo = {};
}

// An object at namespace scope, so its constructor runs during static initialisation and enters
// the demo in the registry before Start can be asked for.
const Demos::DemoRegistrar registrar{
    {"quests",
     "the common library's daily quests and achievements: events, windows, claims, banners, the clock", Start,
     Stop}};
} // namespace
