/*
 * Builds the object trees of six windows in code and registers each builder under a name, so a
 * window can be made from a template. A builder creates a named root under the given parent, puts
 * the view component on it, adds the widgets and stores pointers to those the view works with in
 * the view's fields. The same name constants tie the builders, the registered templates and the
 * entries of the view container together. A new window therefore needs a constant, a builder, a
 * registration and a container entry.
 */
#include "Content/Ui/Windows/WindowTemplates.h"

#include "Cobbler/UI/GameScreen/GameScreenWindowView.h"
#include "Cobbler/UI/MainScreen/MainScreenWindowView.h"
#include "Cobbler/UI/MainScreen/VibrationSwitch.h"
#include "Cobbler/UI/Windows/AppUpdateWindow/AppUpdateWindowView.h"
#include "Cobbler/UI/Windows/Factories/WindowsViewContainer.h"
#include "Cobbler/UI/Windows/NoAdsWindow/NoAdsWindowView.h"
#include "Cobbler/Windows/RestartWindow/RestartWindowView.h"
#include "Cobbler/Windows/VictoryWindow/VictoryWindowView.h"
#include "Content/Ui/UiKit.h"
#include "Content/Ui/Windows/WindowKit.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/Core/Resources.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/Toggle.h"

namespace Content::Ui
{
namespace
{
using Engine::Vector2;
using K = WindowKit;

// Each name is used three times: for the root object, as the template key in Register and in the
// ViewContainer entry. Going through the constant keeps the three equal.
constexpr const char* MainScreen = "MainScreenWindowView";
constexpr const char* GameScreen = "GameScreenWindowView";
constexpr const char* Victory = "VictoryWindowView";
constexpr const char* Restart = "RestartWindowView";
constexpr const char* NoAds = "NoAdsWindowView";
constexpr const char* AppUpdate = "AppUpdateWindowView";

// Anchors are fractions of the parent, with x running from left to right and y from bottom to top.
// Offsets are added to the anchor, so a widget hung from Top needs a negative y to move down into
// its parent.
const Vector2 Top{0.5f, 1.0f};
const Vector2 Bottom{0.5f, 0.0f};
const Vector2 Centre{0.5f, 0.5f};

Engine::SceneObject* BuildMainScreen(Engine::Transform* parent)
{
    Engine::SceneObject& root = K::Root(MainScreen, parent);
    Engine::Transform& t = root.GetTransform();
    // The view's fields are filled in after AddComponent has returned, so the view's constructor
    // can't use them yet. The same holds in the other builders.
    auto& view = root.AddComponent<UI::MainScreen::MainScreenWindowView>();

    Engine::RectTransform& title = UiKit::Anchored("Title", t, Top, {0.0f, -230.0f}, {780.0f, 210.0f});
    // The title is decoration. Taking its panel out of raycasts keeps it from catching taps meant
    // for what lies behind it.
    UiKit::Panel(title, {K::Leather.r, K::Leather.g, K::Leather.b, 0.88f}, "rounded").raycastTarget = false;
    K::Text(title, "Name", Centre, {0.0f, 22.0f}, {760.0f, 130.0f}, "Cobbler", 112, K::Cream);
    K::Text(title, "Tagline", Centre, {0.0f, -62.0f}, {760.0f, 60.0f}, "Shoe restoration", 44,
            {K::Cream.r, K::Cream.g, K::Cream.b, 0.75f});

    // The label is left empty because the gear icon added below takes its place.
    view.settingsButton = &K::Button(t, "Settings", {0.0f, 1.0f}, {40.0f, -40.0f}, {150.0f, 150.0f}, "", 10,
                                     K::Cream, K::Leather);
    K::Icon(view.settingsButton->GetTransform(), "Gear", "gear", Centre, {0.0f, 0.0f}, 96.0f, K::Leather);
    // Both corner buttons are 150 wide, so an x of 210 leaves a gap of 20 after the settings
    // button: 40 + 150 + 20.
    view.contactUsButton = &K::Button(t, "Contact", {0.0f, 1.0f}, {210.0f, -40.0f}, {150.0f, 150.0f}, "@", 84,
                                      K::Cream, K::Leather);

    // The settings panel grows out of the gear sideways.
    Engine::RectTransform& panel =
        UiKit::Anchored("SettingsPanel", t, {0.0f, 1.0f}, {40.0f, -220.0f}, {620.0f, 260.0f});
    // An x scale of 0 gives the panel no width, so it starts out closed although its object is
    // active. To open it, the x scale has to be brought up to 1.
    panel.SetLocalScale({0.0f, 1.0f, 1.0f});
    UiKit::Panel(panel, K::Cream, "rounded");
    K::Text(panel, "Header", {0.0f, 1.0f}, {40.0f, -30.0f}, {540.0f, 80.0f}, "Settings", 60, K::Leather)
        .alignment = Engine::UI::TextAnchor::MiddleLeft;
    K::Text(panel, "Vibration", {0.0f, 0.0f}, {40.0f, 40.0f}, {340.0f, 90.0f}, "Vibration", 54, K::Leather)
        .alignment = Engine::UI::TextAnchor::MiddleLeft;
    Engine::UI::Toggle& vibration = K::Switch(panel, {1.0f, 0.0f}, {-40.0f, 37.0f});
    // The switch sits on the toggle's own object and gets its pointer only after it has been
    // constructed, so its constructor can't touch the toggle.
    vibration.GetSceneObject().AddComponent<UI::MainScreen::VibrationSwitch>().toggle = &vibration;
    // The view gets the panel's transform, since opening and closing is a matter of its scale.
    view.settingsPanel = &panel;

    K::Text(t, "Hint", Bottom, {0.0f, 450.0f}, {900.0f, 80.0f}, "Tap the shoe to start", 50, K::Leather);
    view.playButton =
        &K::Button(t, "Play", Bottom, {0.0f, 230.0f}, {640.0f, 190.0f}, "Play", 96, K::Accent, K::Cream);
    return &root;
}

// Builds the in-game overlay from three groups: a tip and a coverage meter hung from the top, and
// a tray of buttons at the bottom. Their backing panels ignore raycasts, so only what lies on them
// can take a tap.
Engine::SceneObject* BuildGameScreen(Engine::Transform* parent)
{
    Engine::SceneObject& root = K::Root(GameScreen, parent);
    Engine::Transform& t = root.GetTransform();
    auto& view = root.AddComponent<UI::GameScreen::GameScreenWindowView>();

    Engine::RectTransform& tip = UiKit::Anchored("Tip", t, Top, {0.0f, -400.0f}, {920.0f, 160.0f});
    UiKit::Panel(tip, {0.12f, 0.09f, 0.07f, 0.62f}, "rounded").raycastTarget = false;
    view.tapLabel = &K::Text(tip, "Text", Centre, {0.0f, 0.0f}, {880.0f, 140.0f}, "", 76, K::Cream);
    view.tipPanel = &tip.GetSceneObject();
    // The tip starts hidden, and its text is empty until it is set. The view holds the object
    // itself as well as the label, so it can switch panel and text together.
    tip.GetSceneObject().SetActive(false);

    Engine::RectTransform& meter = UiKit::Anchored("Coverage", t, Top, {0.0f, -230.0f}, {640.0f, 120.0f});
    UiKit::Panel(meter, {K::Cream.r, K::Cream.g, K::Cream.b, 0.94f}, "rounded").raycastTarget = false;
    // Track and percentage are anchored to opposite sides of the meter. With their margins they
    // take 40 + 370 and 30 + 190, together 630 of its 640 units, so widening one means narrowing
    // the other.
    Engine::RectTransform& track =
        UiKit::Anchored("Track", meter, {0.0f, 0.5f}, {40.0f, 0.0f}, {370.0f, 44.0f});
    // The view keeps the bar's fill, which ProgressBar returns, and not the track around it.
    view.coverageFill =
        &UiKit::ProgressBar(track, 7.0f, {K::Leather.r, K::Leather.g, K::Leather.b, 0.16f}, K::Green);
    view.coverageLabel =
        &K::Text(meter, "Percent", {1.0f, 0.5f}, {-30.0f, 0.0f}, {190.0f, 90.0f}, "0%", 58, K::Leather);
    view.coverageMeter = &meter.GetSceneObject();

    // The ways into the victory and restart windows and the interstitial: a tray of big raised
    // buttons, centred over the bottom edge below the shoe.
    Engine::RectTransform& tray = UiKit::Anchored("Buttons", t, Bottom, {0.0f, 30.0f}, {880.0f, 176.0f});
    UiKit::Panel(tray, {K::Leather.r, K::Leather.g, K::Leather.b, 0.42f}, "rounded").raycastTarget = false;
    // One size for all three buttons keeps the row even. With centres 280 apart and a width of 252
    // the gaps are 28, and the row takes 3 * 252 + 2 * 28 = 812 of the tray's 880 units.
    const Vector2 size{252.0f, 120.0f};
    view.victoryButton =
        &K::Button(tray, "Victory", Centre, {-280.0f, 5.0f}, size, "\u2605 Win", 54, K::Green, K::Cream);
    view.looseButton =
        &K::Button(tray, "Lose", Centre, {0.0f, 5.0f}, size, "\u2717 Lose", 54, K::Accent, K::Cream);
    view.interstitialButton =
        &K::Button(tray, "Interstitial", Centre, {280.0f, 5.0f}, size, "\u25B6 Ad", 54, K::Cream, K::Leather);
    return &root;
}

Engine::SceneObject* BuildVictory(Engine::Transform* parent)
{
    Engine::SceneObject& root = K::Root(Victory, parent);
    Engine::Transform& t = root.GetTransform();
    auto& view = root.AddComponent<Windows::VictoryWindow::VictoryWindowView>();
    // The dim is added before the card, so that the card follows it among the root's children. The
    // other card windows keep the same order.
    K::Dim(t);
    Engine::RectTransform& card = K::Card(t, {880.0f, 1000.0f}, {0.0f, 0.0f});
    // The middle star is larger and hangs higher, yet the lower edges line up: 60 + 130 and 20 +
    // 170 both come to 190 below the card's top.
    K::Icon(card, "StarLeft", "star", Top, {-190.0f, -60.0f}, 130.0f);
    K::Icon(card, "StarMiddle", "star", Top, {0.0f, -20.0f}, 170.0f);
    K::Icon(card, "StarRight", "star", Top, {190.0f, -60.0f}, 130.0f);
    K::Text(card, "Header", Top, {0.0f, -230.0f}, {800.0f, 130.0f}, "Well done!", 104, K::Leather);
    // The coin and the amount read as one group about the card's centre, a gap between them.
    K::Icon(card, "Coin", "coin", Centre, {-110.0f, 40.0f}, 130.0f);
    view.rewardLabel =
        &K::Text(card, "Reward", Centre, {130.0f, 40.0f}, {300.0f, 150.0f}, "0", 120, K::Leather);
    // Left alignment keeps the first digit beside the coin however long the amount is. The coin
    // ends at -110 + 65 = -45 and the label starts at 130 - 150 = -20, which leaves a gap of 25.
    view.rewardLabel->alignment = Engine::UI::TextAnchor::MiddleLeft;
    view.claimButton = &K::Button(card, "Claim", Bottom, {0.0f, 190.0f}, {640.0f, 180.0f}, "\u25B6  Claim",
                                  80, K::Green, K::Cream);
    // The badge overlaps the upper right corner of the claim button: the button reaches up to 190
    // + 180 = 370 while the badge begins at 320. It is built after the button for that reason.
    Engine::RectTransform& badge =
        UiKit::Anchored("Multiplier", card, Bottom, {250.0f, 320.0f}, {190.0f, 100.0f});
    // Without this the badge's panel would take the taps on the corner of the claim button it
    // covers.
    UiKit::Panel(badge, K::Accent, "rounded").raycastTarget = false;
    view.multiplierLabel =
        &K::Text(badge, "Text", Centre, {0.0f, 0.0f}, {190.0f, 100.0f}, "x1", 64, K::Cream);
    K::Text(card, "Hint", Bottom, {0.0f, 60.0f}, {800.0f, 70.0f}, "Tap anywhere to collect", 44, K::Muted);
    return &root;
}

// Builds the card that offers to go on or to start over. Unlike in BuildVictory, the header and
// the hint at the bottom are handed to the view too, so it can change or hide them; the body text
// is not.
Engine::SceneObject* BuildRestart(Engine::Transform* parent)
{
    Engine::SceneObject& root = K::Root(Restart, parent);
    Engine::Transform& t = root.GetTransform();
    auto& view = root.AddComponent<Windows::RestartWindow::RestartWindowView>();
    K::Dim(t);
    Engine::RectTransform& card = K::Card(t, {880.0f, 940.0f}, {0.0f, 0.0f});
    view.header =
        &K::Text(card, "Header", Top, {0.0f, -70.0f}, {800.0f, 130.0f}, "Try again?", 100, K::Leather);
    K::Text(card, "Body", Top, {0.0f, -230.0f}, {760.0f, 150.0f},
            "Carry on where you left off, or start this shoe over.", 50, K::Muted);
    // Both buttons are measured from the card's bottom edge. Restart reaches up to 170 + 160 =
    // 330, so 50 units stay free below this one.
    view.continueButton = &K::Button(card, "Continue", Bottom, {0.0f, 380.0f}, {640.0f, 180.0f},
                                     "\u25B6  Continue", 76, K::Green, K::Cream);
    view.restartButton = &K::Button(card, "Restart", Bottom, {0.0f, 170.0f}, {640.0f, 160.0f}, "Restart", 72,
                                    K::Accent, K::Cream);
    view.tapToRestartLabel = &K::Text(card, "Hint", Bottom, {0.0f, 55.0f}, {800.0f, 70.0f},
                                      "Tap anywhere to restart", 44, K::Muted);
    return &root;
}

Engine::SceneObject* BuildNoAds(Engine::Transform* parent)
{
    Engine::SceneObject& root = K::Root(NoAds, parent);
    Engine::Transform& t = root.GetTransform();
    // The returned view is not kept, because this window has no widget pointers to hand over.
    root.AddComponent<UI::Windows::NoAdsWindowView>();
    K::Dim(t);
    Engine::RectTransform& card = K::Card(t, {800.0f, 560.0f}, {0.0f, 0.0f});
    K::Text(card, "Header", Top, {0.0f, -60.0f}, {740.0f, 120.0f}, "No ads right now", 78, K::Leather);
    K::Text(card, "Body", Centre, {0.0f, 0.0f}, {700.0f, 150.0f},
            "There is no video to watch. Please try again in a moment.", 48, K::Muted);
    K::Text(card, "Hint", Bottom, {0.0f, 50.0f}, {740.0f, 70.0f}, "Tap to close", 44, K::Accent);
    return &root;
}

// Builds the update notice. The update button is the only widget the view receives, and the card
// carries no hint about tapping to close, as the other cards do.
Engine::SceneObject* BuildAppUpdate(Engine::Transform* parent)
{
    Engine::SceneObject& root = K::Root(AppUpdate, parent);
    Engine::Transform& t = root.GetTransform();
    auto& view = root.AddComponent<UI::Windows::AppUpdateWindowView>();
    K::Dim(t);
    Engine::RectTransform& card = K::Card(t, {880.0f, 820.0f}, {0.0f, 0.0f});
    K::Icon(card, "Star", "star", Top, {0.0f, -40.0f}, 140.0f);
    K::Text(card, "Header", Top, {0.0f, -195.0f}, {800.0f, 120.0f}, "Update needed", 90, K::Leather);
    K::Text(card, "Body", Top, {0.0f, -335.0f}, {760.0f, 170.0f},
            "A new version of Cobbler is ready. Update to keep restoring shoes.", 50, K::Muted);
    view.updateButton = &K::Button(card, "Update", Bottom, {0.0f, 70.0f}, {640.0f, 180.0f}, "Update", 80,
                                   K::Accent, K::Cream);
    return &root;
}
} // namespace

// Passes the builders' addresses and not finished windows, so a template can be built under
// whatever parent is given at the time. The keys must be the names used in ViewContainer.
void WindowTemplates::Register()
{
    Engine::Resources::RegisterTemplate(MainScreen, &BuildMainScreen);
    Engine::Resources::RegisterTemplate(GameScreen, &BuildGameScreen);
    Engine::Resources::RegisterTemplate(Victory, &BuildVictory);
    Engine::Resources::RegisterTemplate(Restart, &BuildRestart);
    Engine::Resources::RegisterTemplate(NoAds, &BuildNoAds);
    Engine::Resources::RegisterTemplate(AppUpdate, &BuildAppUpdate);
}

// Makes a new container on each call and shares its ownership with the caller.
std::shared_ptr<UI::Windows::WindowsViewContainer> WindowTemplates::ViewContainer()
{
    using UI::Windows::WindowsViewContainer;
    auto container = std::make_shared<WindowsViewContainer>();
    // The type in each entry has to be the view that the builder of that name adds to its root.
    // The compiler can't check this pairing, so change both places together.
    container->appViews = {
        WindowsViewContainer::Of<UI::MainScreen::MainScreenWindowView>(MainScreen),
        WindowsViewContainer::Of<UI::GameScreen::GameScreenWindowView>(GameScreen),
        WindowsViewContainer::Of<Windows::VictoryWindow::VictoryWindowView>(Victory),
        WindowsViewContainer::Of<Windows::RestartWindow::RestartWindowView>(Restart),
        WindowsViewContainer::Of<UI::Windows::NoAdsWindowView>(NoAds),
        WindowsViewContainer::Of<UI::Windows::AppUpdateWindowView>(AppUpdate),
    };
    return container;
}

} // namespace Content::Ui
