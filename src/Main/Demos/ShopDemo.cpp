// `cobbler --demo shop`: the common library's shop on a portrait screen. A catalogue of two
// inventories (shoes, laces) whose goods are bought with coins, unlocked by a rewarded test ad
// or bought with keys; icons are painted in code and the turning 3D preview is built from
// primitives. The wallet tops up from the header. Headless and offscreen runs script a finger:
// top up, buy, equip, swipe to the reward page, watch the test ad, switch to laces; every
// result is logged, with a summary at the end.
#include "Content/Ui/UiKit.h"
#include "Engine/Core/DeferredLifecycle.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/Core/Resources.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Di/DiContainer.h"
#include "Engine/Di/SceneContext.h"
#include "Engine/Host/ScriptedInput.h"
#include "Engine/Render/Primitives.h"
#include "Engine/UI/BuiltinSprites.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/Font.h"
#include "Engine/UI/GridLayoutGroup.h"
#include "Engine/UI/HorizontalOrVerticalLayoutGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Mask.h"
#include "Engine/UI/RectTransformUtility.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/SpritePainter.h"
#include "Engine/UI/Toggle.h"
#include "Engine/UI/ToggleGroup.h"
#include "Main/Demos/DemoKit.h"
#include "Main/Demos/DemoPalette.h"
#include "Main/Demos/DemoRegistry.h"
#include "Main/Demos/FingerScript.h"
#include "Main/Demos/ModuleDemo.h"
#include "QuorvelCommon/Common/Ui/PageIndicator.h"
#include "QuorvelCommon/PreviewDrawer/ItemPreviewDrawer.h"
#include "QuorvelCommon/Shop/Base/BaseUnlockWithRewardService.h"
#include "QuorvelCommon/Shop/Base/BaseUnlockWithSpendableService.h"
#include "QuorvelCommon/Shop/Installer/ShopDependencyInstaller.h"
#include "QuorvelCommon/Shop/Installer/ShopSettingsInstaller.h"
#include "QuorvelCommon/Shop/Ui/ShopView.h"
#include "QuorvelCommon/UserProfile/BaseUserProfileModel.h"
#include "QuorvelCommon/UserProfile/Scripts/Currencies.h"
#include "QuorvelCommon/Utils/RandomSource.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace
{
using namespace Engine;
using Content::Ui::UiKit;
using Demos::DemoKit;
using namespace Demos::DemoPalette;
using QuorvelCommon::Shop::ShopView;
using QuorvelCommon::Shop::Data::IShopItem;
using QuorvelCommon::Shop::Data::ShopCategory;
using QuorvelCommon::Shop::Data::ShopGoodData;
using QuorvelCommon::Shop::Ui::Widget::ShopListElement;
using QuorvelCommon::Shop::Ui::Widget::ShopShowroomPage;
using QuorvelCommon::UserProfile::BaseUserProfileModel;
using QuorvelCommon::UserProfile::Scripts::Currencies;

// One good of the demo catalogue.
struct Entry
{
    // Unique within one list only: both lists have a default_item. Comparisons must go through
    // std::string, since comparing two const char pointers would compare addresses.
    const char* id;
    const char* name;
    ShopCategory category;
    // Counted in the currency that CurrencyOf gives for the category, so 2 on the gold shoe means
    // two keys. Reward goods carry 0 because an ad pays for them.
    int cost;
    Color color;
};

// The list order is the order in which the goods enter the inventory and their icons are painted.
// The first entry costs 0 coins, and it is the one shoe that starts unlocked. Adding entries uses
// up cells in IconPainter's texture.
const std::vector<Entry> Shoes = {
    {"default_item", "Classic", ShopCategory::UnlockForCoins, 0, {0.95f, 0.95f, 0.93f}},
    {"runner", "Runner", ShopCategory::UnlockForCoins, 150, {0.90f, 0.30f, 0.28f}},
    {"court", "Court", ShopCategory::UnlockForCoins, 200, {0.25f, 0.55f, 0.90f}},
    {"trail", "Trail", ShopCategory::UnlockForCoins, 250, {0.45f, 0.62f, 0.30f}},
    {"skate", "Skate", ShopCategory::UnlockForCoins, 300, {0.20f, 0.20f, 0.24f}},
    {"retro", "Retro", ShopCategory::UnlockForCoins, 350, {0.96f, 0.72f, 0.20f}},
    {"canvas", "Canvas", ShopCategory::UnlockForCoins, 400, {0.82f, 0.70f, 0.55f}},
    {"hiker", "Hiker", ShopCategory::UnlockForCoins, 500, {0.55f, 0.36f, 0.22f}},
    {"neon", "Neon", ShopCategory::UnlockAsReward, 0, {0.30f, 0.95f, 0.55f}},
    {"galaxy", "Galaxy", ShopCategory::UnlockAsReward, 0, {0.40f, 0.30f, 0.80f}},
    {"candy", "Candy", ShopCategory::UnlockAsReward, 0, {0.98f, 0.55f, 0.75f}},
    {"gold", "Gold", ShopCategory::UnlockWithKeys, 2, {0.95f, 0.78f, 0.25f}},
    {"chrome", "Chrome", ShopCategory::UnlockWithKeys, 3, {0.78f, 0.82f, 0.88f}},
};
const std::vector<Entry> Laces = {
    {"default_item", "White laces", ShopCategory::UnlockForCoins, 0, {0.97f, 0.97f, 0.97f}},
    {"lace_red", "Red laces", ShopCategory::UnlockForCoins, 60, {0.90f, 0.25f, 0.25f}},
    {"lace_blue", "Blue laces", ShopCategory::UnlockForCoins, 60, {0.25f, 0.45f, 0.95f}},
    {"lace_lime", "Lime laces", ShopCategory::UnlockAsReward, 0, {0.60f, 0.90f, 0.25f}},
    {"lace_gold", "Gold laces", ShopCategory::UnlockWithKeys, 1, {0.95f, 0.78f, 0.25f}},
};

// The string names the wallet or reward that pays for the good, and the unlock services in
// BuildScene are bound for the same three names. A new category needs a case here and a service
// there.
std::string CurrencyOf(ShopCategory category)
{
    switch (category)
    {
    case ShopCategory::UnlockAsReward:
        return Currencies::REWARD;
    case ShopCategory::UnlockWithKeys:
        return Currencies::KEYS;
    // Coins leave the switch and share the final return, so a value outside the enumeration also
    // yields a valid currency name.
    case ShopCategory::UnlockForCoins:
        break;
    }
    return Currencies::COINS;
}

// An unlock service that tells each outcome in the log.
template <class Service> class Logged : public Service
{
public:
    using Service::Service;

    // Wraps the caller's callback in one that logs the outcome and then passes it on, leaving the
    // decision to the service. The price text is built up front, so the wrapper holds a finished
    // string and need not keep the item alive until the answer comes, which for an ad is later.
    bool Unlock(const std::shared_ptr<QuorvelCommon::Shop::Data::IShopInventoryItem>& item,
                std::function<void(bool)> callback) override
    {
        // Without an item there is no id or price to log, so the request goes through unchanged
        // and the service deals with it.
        if (!item)
            return Service::Unlock(item, std::move(callback));
        const std::string price = item->CurrencyType() == Currencies::REWARD
                                      ? "a rewarded ad"
                                      : std::to_string(item->Cost()) + " " + item->CurrencyType();
        return Service::Unlock(item,
                               [line = "shop demo: unlock " + item->InventoryId() + " for " + price,
                                callback = std::move(callback)](bool granted)
                               {
                                   Log::Info(line + (granted ? ": granted" : ": refused"));
                                   // Calling an empty std::function throws, and a caller may not
                                   // want the result.
                                   if (callback)
                                       callback(granted);
                               });
    }
};

// The demo's unlock chain: a service per wallet currency, and a rewarded test ad.
class SpendUnlockService : public QuorvelCommon::Shop::Base::BaseUnlockWithSpendableService<int>
{
public:
    using Dependencies = Di::Ctor<BaseUserProfileModel&, std::string>;
    // The Dependencies list names these parameter types in the same order and must change along
    // with them. The currency is not a service: it comes from WithArguments in the binding, which
    // is how one class serves both coins and keys.
    SpendUnlockService(BaseUserProfileModel& profile, std::string currency)
        : BaseUnlockWithSpendableService(profile, std::move(currency))
    {
    }
};

class RewardUnlockService : public QuorvelCommon::Shop::Base::BaseUnlockWithRewardService
{
public:
    using Dependencies = Di::Ctor<BaseUserProfileModel&, QuorvelCommon::Shop::Base::IRewardManager&>;
    // The reward manager is the TestRewardedAd that BuildScene binds as an instance, so unlocking
    // a reward good ends up in its GetReward.
    RewardUnlockService(BaseUserProfileModel& profile, QuorvelCommon::Shop::Base::IRewardManager& rewards)
        : BaseUnlockWithRewardService(profile, rewards)
    {
    }
};

// A stand-in for a rewarded advertisement: an overlay that counts down and always pays out.
class TestRewardedAd : public Component, public QuorvelCommon::Shop::Base::IRewardManager
{
public:
    Ref<SceneObject> overlay;
    Ref<UI::Text> countdown;
    float length = 1.5f;

    // The stored callback doubles as the busy flag: it is set from GetReward until the countdown
    // ends, and no second ad is offered in between.
    bool IsRewardAvailable() const override { return !callback_; }
    // Needs a callback that is not empty, because Update counts down only while one is stored.
    // Call it when IsRewardAvailable is true; a call during an ad would replace the callback that
    // is still waiting.
    void GetReward(std::function<void(bool)> callback) override
    {
        callback_ = std::move(callback);
        left_ = length;
        if (SceneObject* shown = overlay.Get())
            shown->SetActive(true);
        Log::Info("shop demo: rewarded test ad started");
    }
    void Update() override
    {
        if (!callback_)
            return;
        left_ -= Time::DeltaTime();
        // Rounds up to whole seconds by way of tenths: 1.5 left gives 24 / 10 = 2, and 1.0 left
        // gives 19 / 10 = 1. A plain cast would already show 1 at the start and 0 through the
        // whole last second.
        if (UI::Text* text = countdown.Get())
            text->SetText("Reward in " + std::to_string(static_cast<int>(left_ * 10.0f + 9.0f) / 10) + " s");
        if (left_ > 0.0f)
            return;
        if (SceneObject* shown = overlay.Get())
            shown->SetActive(false);
        Log::Info("shop demo: rewarded test ad watched to the end");
        // The member is emptied before the call, so the ad counts as available again and the
        // callback may start another one. Clearing it afterwards would wipe the new request. The
        // explicit nullptr is needed because a moved-from std::function is left in an unspecified
        // state.
        auto callback = std::move(callback_);
        callback_ = nullptr;
        callback(true);
    }

private:
    std::function<void(bool)> callback_;
    float left_ = 0.0f;
};

// Icons painted once into one texture: a soft disc in the good's colour with a shoe or a lace
// on it, a padlock badge, and the selection frame.
class IconPainter
{
public:
    static constexpr int Cell = 128;

    // Twelve columns by two rows of 128 pixels make a texture of 1536 by 256 with room for 24
    // icons. The catalogue uses 13 shoes, 5 laces and one padlock, 19 in all. It starts fully
    // transparent, so the area around each disc stays see-through.
    IconPainter() : texture_(std::make_shared<Texture2D>(Cell * 12, Cell * 2, Color32{0, 0, 0, 0})) {}

    // Shapes are given in cell coordinates from 0 to 128 with y pointing up, and later fills cover
    // earlier ones. The disc is a pale tint of the good's colour, which keeps the shoe itself
    // readable on it.
    std::shared_ptr<UI::Sprite> Shoe(Color color)
    {
        return Paint(
            [color](UI::SpritePainter& p)
            {
                using P = UI::SpritePainter;
                p.FillGradient(P::Circle({64, 64}, 60), Tint(color, 0.78f), Tint(color, 0.92f));
                const auto upper =
                    P::Polygon({{22, 52}, {30, 86}, {58, 88}, {70, 70}, {104, 60}, {108, 46}, {22, 46}});
                // The same outline grown by 2.5 goes down first in a dark colour. The upper
                // painted over it leaves only a thin rim visible.
                p.Fill(P::Grow(upper, 2.5f), {0.15f, 0.15f, 0.18f, 0.9f});
                p.Fill(upper, color);
                p.Fill(P::RoundedBox({65, 40}, {45, 7}, 6), {0.97f, 0.97f, 0.95f, 1.0f});
                p.Fill(P::Stroke({{40, 78}, {52, 72}, {60, 80}}, 2.5f), {1, 1, 1, 0.9f});
            });
    }

    std::shared_ptr<UI::Sprite> Lace(Color color)
    {
        return Paint(
            [color](UI::SpritePainter& p)
            {
                using P = UI::SpritePainter;
                p.FillGradient(P::Circle({64, 64}, 60), {0.30f, 0.32f, 0.38f, 1.0f},
                               {0.42f, 0.44f, 0.50f, 1.0f});
                const std::vector<Vector2> zigzag{{26, 36}, {50, 52}, {34, 66},
                                                  {62, 80}, {46, 94}, {96, 100}};
                // The wider dark stroke lies under the coloured one and shows as an edge on both
                // sides. The two discs that follow finish the lace's ends at the zigzag's first
                // and last points.
                p.Fill(P::Stroke(zigzag, 8), {0.1f, 0.1f, 0.12f, 0.6f});
                p.Fill(P::Stroke(zigzag, 6), color);
                p.Fill(P::Circle({26, 36}, 8), color);
                p.Fill(P::Circle({96, 100}, 8), color);
            });
    }

    std::shared_ptr<UI::Sprite> Padlock()
    {
        return Paint(
            [](UI::SpritePainter& p)
            {
                using P = UI::SpritePainter;
                p.Fill(P::Circle({64, 64}, 60), {0.20f, 0.22f, 0.28f, 0.92f});
                // The shackle is drawn as a whole ring and the body then covers its lower part, so
                // these two fills cannot be swapped. The keyhole comes last, in the colour of the
                // disc.
                p.Fill(P::Outline(P::RoundedBox({64, 74}, {20, 26}, 18), 5), {1, 1, 1, 1});
                p.Fill(P::RoundedBox({64, 52}, {30, 24}, 7), {0.98f, 0.78f, 0.30f, 1.0f});
                p.Fill(P::Capsule({64, 56}, {64, 44}, 5), {0.20f, 0.22f, 0.28f, 1.0f});
            });
    }

    // Works on the whole texture and not on one cell, so it belongs after the last icon.
    // BuildScene calls it once the catalogue and the padlock are painted.
    void Finish()
    {
        UI::SpritePainter(*texture_, {0, 0, texture_->Width(), texture_->Height()}).BleedEdges();
    }

private:
    // Moves each channel the given fraction of the way to 1: 0 keeps the colour and 1 gives white.
    // The runner's green of 0.30 at 0.78 becomes 0.30 + 0.70 * 0.78 = 0.846. The alpha of the
    // input is dropped and the result is opaque.
    static Color Tint(Color c, float toWhite)
    {
        return {c.r + (1.0f - c.r) * toWhite, c.g + (1.0f - c.g) * toWhite, c.b + (1.0f - c.b) * toWhite,
                1.0f};
    }

    std::shared_ptr<UI::Sprite> Paint(const std::function<void(UI::SpritePainter&)>& draw)
    {
        // Fills cells left to right, then moves to the second row: icon 14, counted from 0, lands
        // in column 2 of row 1, at (256, 128). Nothing checks the limit, so more than 24 icons
        // need a larger texture in the constructor.
        const PixelRect area{(next_ % 12) * Cell, (next_ / 12) * Cell, Cell, Cell};
        ++next_;
        UI::SpritePainter painter(*texture_, area);
        draw(painter);
        // The sprite is created from the shared texture, so all icons can be drawn from one image.
        // The painter itself is a local of BuildScene and may go once the icons are made.
        return UI::Sprite::Create(texture_, Rect{static_cast<float>(area.x), static_cast<float>(area.y),
                                                 static_cast<float>(Cell), static_cast<float>(Cell)});
    }

    std::shared_ptr<Texture2D> texture_;
    int next_ = 0;
};

// A sneaker from primitives, in the good's colour.
void RegisterShoePreview(const std::string& name, Color color)
{
    // Only stores the builder; the objects are made when the template is instantiated. The colour
    // is captured by value because the catalogue code has long returned by then.
    Resources::RegisterTemplate(
        name,
        [color](Transform* parent)
        {
            SceneObject* shoe = SceneObject::Create("Shoe", parent);
            Transform& root = shoe->GetTransform();
            const Color sole{0.97f, 0.96f, 0.93f};
            // The sole is 0.16 high and centred at 0.08, so its underside is at the shoe's origin.
            // The other parts overlap it and one another, which hides the joins between the
            // primitives.
            DemoKit::Place("Sole", Primitives::Cube(), sole, {0, 0.08f, 0}, &root)
                .GetTransform()
                .SetLocalScale({0.9f, 0.16f, 2.1f});
            DemoKit::Place("Body", Primitives::Sphere(0.5f, 40, 20), color, {0, 0.36f, -0.2f}, &root)
                .GetTransform()
                .SetLocalScale({0.86f, 0.62f, 1.5f});
            DemoKit::Place("Toe", Primitives::Sphere(0.5f, 32, 16), color, {0, 0.22f, 0.62f}, &root)
                .GetTransform()
                .SetLocalScale({0.8f, 0.36f, 0.9f});
            DemoKit::Place("Collar", Primitives::Cylinder(0.36f, 0.5f, 32), color, {0, 0.58f, -0.56f}, &root);
            DemoKit::Place("Cuff", Primitives::Torus(0.33f, 0.07f, 32, 12), sole, {0, 0.84f, -0.56f}, &root);
            return shoe;
        });
}

// A lace as a loop of beads from primitives.
void RegisterLacePreview(const std::string& name, Color color)
{
    Resources::RegisterTemplate(
        name,
        [color](Transform* parent)
        {
            SceneObject* lace = SceneObject::Create("Lace", parent);
            Transform& root = lace->GetTransform();
            // Both loops and the knot share one centre at 0.7. The loops are turned about
            // different axes so that they cross, and the small sphere covers the middle.
            DemoKit::Place("Loop", Primitives::Torus(0.55f, 0.07f, 48, 12), color, {0, 0.7f, 0}, &root)
                .GetTransform()
                .SetLocalEulerAngles({90, 0, 0});
            DemoKit::Place("Loop 2", Primitives::Torus(0.4f, 0.07f, 48, 12), color, {0, 0.7f, 0}, &root)
                .GetTransform()
                .SetLocalEulerAngles({0, 0, 90});
            DemoKit::Place("Knot", Primitives::Sphere(0.16f), color, {0, 0.7f, 0}, &root);
            return lace;
        });
}

// Paints an icon and registers a preview template for each good while filling the configuration,
// so it must run before the icons are finished and before the shop asks for a preview.
std::shared_ptr<QuorvelCommon::Shop::Settings::ShopConfiguration> BuildCatalogue(IconPainter& icons)
{
    auto configuration = std::make_shared<QuorvelCommon::Shop::Settings::ShopConfiguration>();
    // Matches the page template, where three columns of two rows fit. The cells take 3 * 290 + 2 *
    // 24 = 918 by 2 * 280 + 24 = 584, inside the pager's 980 by 620. A larger number needs smaller
    // tiles or a larger panel.
    configuration->maxItemsPerPage = 6;
    auto add = [&](const char* inventoryId, const auto& entries, bool shoes)
    {
        auto inventory = std::make_shared<QuorvelCommon::Shop::Settings::ShopInventory>();
        inventory->categoryId = inventoryId;
        for (const Entry& entry : entries)
        {
            ShopGoodData good;
            good.inventoryId = entry.id;
            good.category = entry.category;
            good.cost = entry.cost;
            // A price alone is not enough, since reward goods cost 0 and must still start locked.
            // Only a coin good with cost 0 comes out unlocked, which is the default item of each
            // list.
            good.isLocked = entry.cost > 0 || entry.category != ShopCategory::UnlockForCoins;
            good.currencyType = CurrencyOf(entry.category);
            good.icon = shoes ? icons.Shoe(entry.color) : icons.Lace(entry.color);
            // The inventory id is part of the name because default_item occurs in both lists.
            // Without it the laces' default preview would be registered under the same name as the
            // shoes' one.
            good.previewPrefab = std::string("ShopDemo/Preview/") + inventoryId + "/" + entry.id;
            if (shoes)
                RegisterShoePreview(good.previewPrefab, entry.color);
            else
                RegisterLacePreview(good.previewPrefab, entry.color);
            inventory->inventory.push_back(std::move(good));
        }
        configuration->Inventories.push_back(std::move(inventory));
    };
    add("shoes", Shoes, true);
    add("laces", Laces, false);
    return configuration;
}

// Needs the inventory as well as the id, since default_item is Classic among the shoes and White
// laces among the laces. Inventories other than laces are looked up as shoes, and an unknown id is
// returned as its own name.
std::string NameOf(const std::string& inventory, const std::string& id)
{
    for (const Entry& entry : inventory == "laces" ? Laces : Shoes)
        if (id == entry.id)
            return entry.name;
    return id;
}

void RegisterWidgetTemplates(const std::shared_ptr<UI::Sprite>& padlock)
{
    Resources::RegisterTemplate(
        "ShopDemo/Tile",
        [padlock](Transform* parent)
        {
            SceneObject* tile = SceneObject::CreateUi("Tile", parent);
            // The same size as the page grid's cells; change both together, along with the sums
            // that make six tiles fit.
            tile->GetRectTransform()->sizeDelta = {290, 280};
            UiKit::Panel(*tile->GetRectTransform(), Color::White(), "rounded");
            auto& element = tile->AddComponent<ShopListElement>();
            RectTransform& icon =
                UiKit::Anchored("Icon", tile->GetTransform(), {0.5f, 0.5f}, {0, 18}, {190, 190});
            element.itemIcon = &icon.GetSceneObject().AddComponent<UI::Image>();
            element.itemIcon.Get()->preserveAspect = true;
            // The icon, badge, price and frame lie over the tile but take no pointer hits, so a
            // tap anywhere on the tile reaches its own background panel.
            element.itemIcon.Get()->raycastTarget = false;

            RectTransform& lock = UiKit::Anchored("Lock", tile->GetTransform(), {1, 1}, {-12, -12}, {76, 76});
            UI::Image& badge = lock.GetSceneObject().AddComponent<UI::Image>();
            badge.sprite = padlock;
            badge.raycastTarget = false;
            // The lock, the price holder and the selection are handed over as whole objects, so
            // each can be shown or hidden together with its children. The price holder, for
            // example, takes the coin and the number with it.
            element.lockState = &lock.GetSceneObject();

            RectTransform& price =
                UiKit::Anchored("Price", tile->GetTransform(), {0.5f, 0}, {0, 14}, {200, 60});
            UiKit::Panel(price, {0.20f, 0.22f, 0.28f, 0.88f}, "rounded").raycastTarget = false;
            RectTransform& coin = UiKit::Anchored("Coin", price, {0, 0.5f}, {10, 0}, {46, 46});
            UI::Image& coinImage = coin.GetSceneObject().AddComponent<UI::Image>();
            coinImage.sprite = UI::BuiltinSprites::Get("coin");
            coinImage.raycastTarget = false;
            element.cost = &UiKit::Label(UiKit::Anchored("Cost", price, {1, 0.5f}, {-14, 0}, {130, 56}), "0",
                                         38, Color::White(), UI::TextAnchor::MiddleRight);
            element.priceHolder = &price.GetSceneObject();

            RectTransform& frame = UiKit::Stretched("Selection", tile->GetTransform());
            // On a stretched rect the size is an addition to the parent's, so the frame is 302 by
            // 292 around a tile of 290 by 280 and stands out by 6 on each side.
            frame.sizeDelta = {12, 12};
            UiKit::Panel(frame, Orange, "rounded_outline").raycastTarget = false;
            element.selection = &frame.GetSceneObject();
            return tile;
        });
    Resources::RegisterTemplate("ShopDemo/Page",
                                [](Transform* parent)
                                {
                                    SceneObject* page = SceneObject::CreateUi("Page", parent);
                                    // The grid places the tiles, so they need no positions of
                                    // their own. The spacing of 24 lies between cells, and a page
                                    // that is not full stays centred.
                                    auto& grid = page->AddComponent<UI::GridLayoutGroup>();
                                    grid.cellSize = {290, 280};
                                    grid.spacing = {24, 24};
                                    grid.constraint = UI::GridLayoutGroup::Constraint::FixedColumnCount;
                                    grid.constraintCount = 3;
                                    grid.childAlignment = UI::TextAnchor::MiddleCenter;
                                    page->AddComponent<ShopShowroomPage>();
                                    return page;
                                });
    Resources::RegisterTemplate("ShopDemo/Dot",
                                [](Transform* parent)
                                {
                                    SceneObject* dot = SceneObject::CreateUi("Dot", parent);
                                    dot->GetRectTransform()->sizeDelta = {34, 34};
                                    UiKit::Panel(*dot->GetRectTransform(), Track, "circle");
                                    RectTransform& on = UiKit::Stretched("On", dot->GetTransform());
                                    UI::Image& onImage = UiKit::Panel(on, Navy, "circle");
                                    onImage.raycastTarget = false;
                                    // The dot's own panel is the off state and stays visible; the
                                    // toggle shows the darker circle over it when on. That circle
                                    // ignores the pointer so that taps reach the dot.
                                    dot->AddComponent<UI::Toggle>().SetCheckGraphic(&onImage);
                                    return dot;
                                });
    Resources::RegisterTemplate(
        "ShopDemo/PreviewStage",
        [](Transform* parent)
        {
            SceneObject* stage = SceneObject::Create("PreviewStage", parent);
            auto& drawer = stage->AddComponent<QuorvelCommon::PreviewDrawer::ItemPreviewDrawer>();
            // Previews hang under this child and not under the stage, so the lift of 0.12 and the
            // starting angle of 35 degrees apply to whichever good is shown. The lift leaves a
            // small gap above the podium, whose top is at 0.
            SceneObject* root = SceneObject::Create("Root", &stage->GetTransform());
            root->GetTransform().SetLocalPosition({0, 0.12f, 0});
            root->GetTransform().SetLocalEulerAngles({0, 35, 0});
            drawer.Root = &root->GetTransform();
            return stage;
        });
}

// The screen's live parts, for the handlers, the script and the summary.
struct Demo
{
    // Holds the project, the input and the seed of the current run. The references below belong to
    // the scene and are read through Get, which can give null, so most readers check before use.
    Demos::ModuleDemo run;
    Ref<ShopView> view;
    Ref<UI::Text> coins;
    Ref<UI::Text> keys;
    Ref<UI::Text> status;
    Ref<UI::Text> itemName;
    std::vector<std::pair<std::string, Ref<UI::Toggle>>> tabs;
    Ref<SceneObject> canvas;
};
// One global instance, because the scene callbacks and several handlers are plain functions or
// lambdas without a context of their own. Start and Stop both reset it, so nothing carries over
// from one run to the next.
Demo demo;

std::shared_ptr<BaseUserProfileModel> Profile()
{
    // Null while there is no project, so callers have to test the result. It is resolved anew each
    // time and not stored, which keeps an old profile from outliving its run.
    return demo.run.Project() ? demo.run.Project()->Container()->Resolve<BaseUserProfileModel>() : nullptr;
}

// The text goes to the log even when the label is gone, so a run without a visible screen still
// leaves a full record.
void ShowStatus(const std::string& text)
{
    if (UI::Text* status = demo.status.Get())
        status->SetText(text);
    Log::Info("shop demo: " + text);
}

// Reads both counts from the profile instead of tracking changes, so calling it more often than
// needed does no harm. The casts cut off any fraction.
void RefreshWallet()
{
    auto profile = Profile();
    if (!profile)
        return;
    if (UI::Text* coins = demo.coins.Get())
        coins->SetText(std::to_string(static_cast<int>(profile->GetCurrencyCount(Currencies::COINS))));
    if (UI::Text* keys = demo.keys.Get())
        keys->SetText(std::to_string(static_cast<int>(profile->GetCurrencyCount(Currencies::KEYS))));
}

// Says what the selected tile holds and what unlocking it costs.
class SelectionCaption : public QuorvelCommon::Shop::ShopViewListener
{
public:
    void OnSelectShopListElement(const std::string& inventory, const ShopListElement& element) override
    {
        // The base class handles the event first; the caption is added on top of that. An element
        // without an item leaves the previous caption in place.
        ShopViewListener::OnSelectShopListElement(inventory, element);
        const auto& item = element.Item();
        if (!item)
            return;
        std::string line = NameOf(inventory, item->InventoryId());
        if (!item->IsLocked())
        {
            auto profile = Profile();
            // Asked per inventory, since shoes and laces each have an equipped item. Without a
            // profile an unlocked item is called owned, not equipped.
            const bool equipped = profile && profile->GetEquippedItemId(inventory) == item->InventoryId();
            line += equipped ? " - equipped" : " - owned";
        }
        else if (item->CurrencyType() == Currencies::REWARD)
            line += " - watch an ad";
        else
            line += " - " + std::to_string(item->Cost()) + " " + item->CurrencyType();
        if (UI::Text* name = demo.itemName.Get())
            name->SetText(line);
        ShowStatus("selected " + item->InventoryId() + " in " + inventory + ": " + line);
    }
};

void BuildHeader(Transform& root)
{
    RectTransform& header = UiKit::Anchored("Header", root, {0.5f, 1}, {0, -24}, {1032, 150});
    UiKit::Panel(header, Navy, "rounded");
    UiKit::Label(UiKit::Anchored("Title", header, {0, 0.5f}, {36, 0}, {260, 100}), "Shop", 64, Color::White(),
                 UI::TextAnchor::MiddleLeft);

    // Builds one currency pill and stores its number label in the reference passed as count, which
    // is how RefreshWallet finds it later. The offsets -24 and -370 are 346 apart, so pills of 330
    // leave a gap of 16.
    auto wallet = [&header](const char* name, const char* icon, float x, Ref<UI::Text>& count, double amount,
                            const char* currency)
    {
        RectTransform& pill = UiKit::Anchored(name, header, {1, 0.5f}, {x, 0}, {330, 100});
        UiKit::Panel(pill, {0, 0, 0, 0.25f}, "rounded");
        RectTransform& image = UiKit::Anchored("Icon", pill, {0, 0.5f}, {10, 0}, {80, 80});
        image.GetSceneObject().AddComponent<UI::Image>().sprite = UI::BuiltinSprites::Get(icon);
        count = &UiKit::Label(UiKit::Anchored("Count", pill, {0, 0.5f}, {100, 0}, {120, 80}), "0", 46,
                              Color::White(), UI::TextAnchor::MiddleLeft);
        UI::Button& plus = DemoKit::Button(pill, "+", {1, 0.5f}, {-10, 0}, {90, 80}, Green, 54);
        // ScriptFinger finds the button by this name, as in Screen/Header/Coins/Top up coins, and
        // throws if it is missing.
        plus.GetSceneObject().SetName(std::string("Top up ") + currency);
        // Amount and currency are captured by value because the click comes after wallet has
        // returned; the currency is a pointer and has to refer to a constant. The handler leaves
        // the number label alone: SceneReady ties RefreshWallet to the profile's wallet updates.
        plus.OnClick.Add(
            [amount, currency]
            {
                if (auto profile = Profile())
                {
                    profile->TryUpdateWallet(currency, amount);
                    ShowStatus(std::string("topped up ") + std::to_string(static_cast<int>(amount)) + " " +
                               currency + ", wallet now " +
                               std::to_string(static_cast<int>(profile->GetCurrencyCount(currency))));
                }
            });
    };
    wallet("Keys", "key", -24, demo.keys, 1, Currencies::KEYS);
    wallet("Coins", "coin", -370, demo.coins, 100, Currencies::COINS);
}

// The shop screen as the module wants it: a pager with a drag-scroll view, dots, buttons.
ShopView& BuildShopScreen(Transform& root)
{
    // The object names below this one are part of the paths in ScriptFinger, so renaming the
    // screen, the pager panel, a tab or a button means changing the script too.
    SceneObject& screen = UiKit::Stretched("ShopScreen", root).GetSceneObject();
    auto& listener = screen.AddComponent<SelectionCaption>();

    RectTransform& nameplate =
        UiKit::Anchored("Nameplate", screen.GetTransform(), {0.5f, 1}, {0, -700}, {720, 84});
    UiKit::Panel(nameplate, {1, 1, 1, 0.85f}, "rounded");
    demo.itemName =
        &UiKit::Label(UiKit::Stretched("Name", nameplate), "", 42, Ink, UI::TextAnchor::MiddleCenter);

    // Inventory tabs.
    RectTransform& tabs = UiKit::Anchored("Tabs", screen.GetTransform(), {0.5f, 1}, {0, -810}, {640, 100});
    auto& layout = tabs.GetSceneObject().AddComponent<UI::HorizontalLayoutGroup>();
    layout.spacing = 20;
    layout.childAlignment = UI::TextAnchor::MiddleCenter;
    auto& group = tabs.GetSceneObject().AddComponent<UI::ToggleGroup>();
    for (const auto& [id, caption] : {std::pair{"shoes", "Shoes"}, std::pair{"laces", "Laces"}})
    {
        // The position is only a placeholder, as the layout group lines the tabs up.
        RectTransform& tab = UiKit::Anchored(caption, tabs, {0.5f, 0.5f}, {0, 0}, {300, 96});
        UI::Image& back = UiKit::Panel(tab, Track, "rounded");
        UI::Image& on = UiKit::Panel(UiKit::Stretched("On", tab), Purple, "rounded");
        on.raycastTarget = false;
        UiKit::Label(UiKit::Stretched("Caption", tab), caption, 44, Color::White(),
                     UI::TextAnchor::MiddleCenter);
        auto& toggle = tab.GetSceneObject().AddComponent<UI::Toggle>();
        toggle.SetTargetGraphic(&back);
        toggle.SetCheckGraphic(&on);
        // Shoes start selected to agree with the view's default category further down. Setting the
        // state silently, and before the tab handlers exist, keeps the screen from asking for an
        // inventory before the view is ready.
        toggle.SetIsOnWithoutNotify(std::string(id) == "shoes");
        toggle.SetGroup(&group);
        // Kept with its id so that the loop at the end can connect each tab to the view, which
        // does not exist yet at this point.
        demo.tabs.emplace_back(id, &toggle);
    }

    // The pager: a masked page-snapping scroll view.
    RectTransform& panel =
        UiKit::Anchored("PagerPanel", screen.GetTransform(), {0.5f, 1}, {0, -930}, {1000, 640});
    UiKit::Panel(panel, {0.90f, 0.87f, 0.82f}, "rounded");
    RectTransform& viewport = UiKit::Anchored("Pager", panel, {0.5f, 0.5f}, {0, 0}, {980, 620});
    viewport.GetSceneObject().AddComponent<UI::Mask>();
    viewport.GetSceneObject().AddComponent<UI::Image>().color = Color::Clear();
    auto& pager = viewport.GetSceneObject().AddComponent<UI::ScrollRect>();
    // Pages lie side by side, so dragging is horizontal only and comes to rest on a whole page.
    // The scripted swipe relies on this to move page by page.
    pager.snapToPages = true;
    pager.vertical = false;
    pager.SetContent(&UiKit::Stretched("Content", viewport));

    RectTransform& dots = UiKit::Anchored("Dots", screen.GetTransform(), {0.5f, 1}, {0, -1590}, {600, 40});
    auto& dotsLayout = dots.GetSceneObject().AddComponent<UI::HorizontalLayoutGroup>();
    dotsLayout.spacing = 22;
    dotsLayout.childAlignment = UI::TextAnchor::MiddleCenter;
    dots.GetSceneObject().AddComponent<UI::ToggleGroup>();
    auto& indicator = dots.GetSceneObject().AddComponent<QuorvelCommon::Common::Ui::PageIndicator>();
    indicator.pageIndicatorPrefab = "ShopDemo/Dot";

    // Comes after the pager, the dots and the listener because it is given pointers to all three.
    // The template names have to match those in RegisterWidgetTemplates, and the category has to
    // match an inventory id in BuildCatalogue.
    auto& view = screen.AddComponent<ShopView>();
    view.itemPreviewDrawerPrefab = "ShopDemo/PreviewStage";
    view.scrollPager = &pager;
    view.pageIndicator = &indicator;
    view.defaultShopInventoryCategory = "shoes";
    view.shopViewListener = &listener;

    UI::Button& unlock =
        DemoKit::Button(screen.GetTransform(), "Unlock", {0.5f, 0}, {-250, 150}, {460, 130}, Green);
    // Holds the view by reference, which works because the button and the view belong to the same
    // screen.
    unlock.OnClick.Add([&view] { view.OnUnlockClicked(); });
    UI::Button& reward =
        DemoKit::Button(screen.GetTransform(), "Free: watch ad", {0.5f, 0}, {250, 150}, {460, 130}, Orange);
    reward.OnClick.Add([&view] { view.OnUnlockRandomWithReward(); });
    // Switching tabs changes two toggles, one going off and one coming on; only the latter may
    // select an inventory. The id is copied into the handler under its own name because the loop
    // variable does not last beyond the loop.
    for (auto& [id, toggle] : demo.tabs)
        toggle.Get()->OnValueChanged.Add(
            [&view, id = id](bool on)
            {
                if (on)
                    view.OnInventoryCategorySelected(id);
            });
    return view;
}

TestRewardedAd& BuildTestAd(Transform& root)
{
    SceneObject& overlay = UiKit::Stretched("TestAd", root).GetSceneObject();
    UiKit::Panel(*overlay.GetRectTransform(), {0.05f, 0.06f, 0.09f, 0.88f});
    RectTransform& card = UiKit::Anchored("Card", overlay.GetTransform(), {0.5f, 0.5f}, {0, 0}, {800, 420});
    UiKit::Panel(card, Purple, "rounded");
    UiKit::Label(UiKit::Anchored("Title", card, {0.5f, 1}, {0, -40}, {760, 120}), "Rewarded test ad", 62,
                 Color::White(), UI::TextAnchor::MiddleCenter);
    // The component goes on the root and not on the overlay, because the overlay is inactive
    // between ads. Hiding it then leaves the countdown's own object active.
    auto& ad = root.GetSceneObject().AddComponent<TestRewardedAd>();
    ad.overlay = &overlay;
    ad.countdown = &UiKit::Label(UiKit::Anchored("Countdown", card, {0.5f, 0}, {0, 60}, {760, 100}), "", 48,
                                 Color::White(), UI::TextAnchor::MiddleCenter);
    overlay.SetActive(false);
    return ad;
}

// Lists the taps and swipes by frame number, counted from the frame in which the scene is ready.
// Later steps depend on the results of earlier ones, such as the coins left after a purchase, so
// moving or removing one can change what the rest do.
void ScriptFinger(SceneObject& host)
{
    auto centre = [](const char* path)
    {
        SceneObject* canvas = demo.canvas.Get();
        SceneObject* object = canvas ? canvas->Find(path) : nullptr;
        // A missing object stops the run with its path in the message, which is better than
        // tapping at some wrong place and logging a misleading result.
        if (!object)
            throw std::logic_error(std::string("shop demo: no ") + path);
        return DemoKit::ScreenCentre(object->GetTransform());
    };
    auto tileCentre = [](const char* id)
    {
        // The probe carries only an id, and the pages are searched for the tile that holds it.
        // This reads the view's live pages, so it can find only tiles that exist at the moment of
        // the tap.
        ShopGoodData probe;
        probe.inventoryId = id;
        if (ShopView* view = demo.view.Get())
            for (const auto& [category, pages] : view->Pages())
                for (const auto& page : pages)
                    if (ShopListElement* tile = page.Get()->TryGet(probe))
                        return DemoKit::ScreenCentre(*tile);
        throw std::logic_error(std::string("shop demo: no tile ") + id);
    };
    // The place is worked out when the step runs, not when the script is written, because tiles
    // move with each swipe and tab change. The tap itself is set for the following frame.
    auto tap = [](auto where) { return [where] { demo.run.Input().Tap(Time::FrameCount() + 1, where()); }; };
    auto button = [&](const char* path) { return tap([centre, path] { return centre(path); }); };
    auto tile = [&](const char* id) { return tap([tileCentre, id] { return tileCentre(id); }); };
    auto swipe = []
    {
        return []
        {
            SceneObject* panel = demo.canvas.Get()->Find("Screen/ShopScreen/PagerPanel");
            const Rect pager = UI::RectTransformUtility::ScreenRect(*panel->GetRectTransform());
            // Drags from right to left at mid-height over 10 frames, which brings in the next
            // page. With a pager at x = 50 and 980 wide, the finger goes from 883 to 148, staying
            // inside the edges.
            demo.run.Input().Swipe(Time::FrameCount() + 1, {pager.x + pager.width * 0.85f, pager.Center().y},
                                   {pager.x + pager.width * 0.1f, pager.Center().y}, 10);
        };
    };
    // The gaps between steps leave time for their effects. After the ad button at 180 the next tap
    // waits until 300: at 60 frames a second that is 2 seconds, longer than the ad's 1.5, so the
    // overlay no longer covers the header.
    const int f = Time::FrameCount();
    auto& script = host.AddComponent<Demos::FingerScript>();
    script.steps = {
        {f + 20, button("Screen/Header/Coins/Top up coins")},
        {f + 30, button("Screen/Header/Coins/Top up coins")},
        {f + 45, tile("runner")},
        {f + 60, button("Screen/ShopScreen/Unlock")}, // 200 coins: bought, 50 left
        {f + 80, tile("default_item")},               // owned: equipped
        {f + 95, tile("runner")},
        {f + 110, tile("skate")}, // 300 coins: refused
        {f + 120, button("Screen/ShopScreen/Unlock")},
        {f + 140, swipe()},
        {f + 180, button("Screen/ShopScreen/Free: watch ad")},
        {f + 300, button("Screen/Header/Keys/Top up keys")},
        {f + 315, button("Screen/ShopScreen/Tabs/Laces")},
        {f + 335, swipe()}, // the keys goods are on the third page of laces
        {f + 365, swipe()},
        {f + 400, tile("lace_gold")},
        {f + 415, button("Screen/ShopScreen/Unlock")}, // 1 key
    };
}

void SceneReady()
{
    if (ShopView* view = demo.view.Get())
        view->Show();
    // Fills in the numbers once by hand, because the handler added below runs only on later
    // changes.
    RefreshWallet();
    if (auto profile = Profile())
        profile->OnWalletUpdated.Add(+[] { RefreshWallet(); });
    if (demo.run.Scripted())
        if (SceneObject* canvas = demo.canvas.Get())
            ScriptFinger(*canvas);
}

void BuildScene(Scene&)
{
    // Icons are painted first, then finished, then used: the tile template takes the padlock
    // sprite, and the installer further down refers to the tile and page templates by name.
    IconPainter icons;
    auto catalogue = BuildCatalogue(icons);
    const auto padlock = icons.Padlock();
    icons.Finish();
    RegisterWidgetTemplates(padlock);

    // The preview stands at the origin; the camera looks below it so that it shows in the band
    // between the header and the shop panel.
    DemoKit::MainCamera({0, 3.5f, -13.0f}, {0, -1.67f, 0}, {0.80f, 0.86f, 0.93f}, 30.0f);
    DemoKit::Place("Podium", Primitives::Cylinder(1.45f, 0.24f, 64), {0.93f, 0.90f, 0.85f}, {0, -0.12f, 0});

    SceneObject* context = SceneObject::Create("SceneContext");
    auto& shopInstaller = context->AddComponent<QuorvelCommon::Shop::Installer::ShopDependencyInstaller>();
    shopInstaller.objectPoolHolder = &SceneObject::Create("ObjectPool")->GetTransform();
    shopInstaller.shopListElementPrefab = "ShopDemo/Tile";
    shopInstaller.shopShowroomPagePrefab = "ShopDemo/Page";
    shopInstaller.shopShowroomPagePoolInitSize = 4;
    // Enough tiles for the whole catalogue, 13 shoes and 5 laces. Adding goods calls for a look at
    // this number.
    shopInstaller.shopListElementPoolInitSize = 18;

    SceneObject& canvas = UiKit::Canvas("ShopCanvas", 0);
    demo.canvas = &canvas;
    SceneObject::Create("EventSystem")->AddComponent<UI::EventSystem>();
    Transform& root = UiKit::Stretched("Screen", canvas.GetTransform()).GetTransform();
    RectTransform& floor = UiKit::Anchored("Floor", root, {0.5f, 0}, {0, 0}, {1080, 1250});
    // Tied to both lower corners, the floor takes its width from the parent and still reaches both
    // edges on a screen wider than 1080.
    floor.anchorMin = {0, 0};
    floor.anchorMax = {1, 0};
    UiKit::Panel(floor, Paper);
    BuildHeader(root);
    demo.view = &BuildShopScreen(root);
    demo.status = &UiKit::Label(UiKit::Anchored("Status", root, {0.5f, 0}, {0, 40}, {1000, 70}), "Tap a tile",
                                36, Muted, UI::TextAnchor::MiddleCenter);
    // Built after the header and the shop, so the overlay is the last child of the root and lies
    // over them. It must also exist before the installer below binds it.
    TestRewardedAd& ad = BuildTestAd(root);

    auto& sceneContext = context->AddComponent<Di::SceneContext>();
    // The catalogue is shared by value and stays alive with the installer. The ad is held by
    // reference, so it has to be alive when the installer runs; it is a component of this same
    // scene.
    sceneContext.AddInstaller(
        [catalogue, &ad](Di::DiContainer& container)
        {
            QuorvelCommon::Shop::Installer::ShopSettingsInstaller::Install(container, catalogue);
            container.Bind<QuorvelCommon::Shop::Base::IRewardManager>().FromInstance(ad);
            // Replayable random reward picks: the run's seed.
            container.Bind<QuorvelCommon::Utils::RandomSource>().FromInstance(
                std::make_shared<QuorvelCommon::Utils::RandomSource>(demo.run.Seed()));
            using QuorvelCommon::Shop::Base::IUnlockService;
            // Three services stand behind one interface: one for coins, one for keys, one for
            // rewards. The argument is what tells the first two apart, and it has to equal the
            // string that CurrencyOf puts on a good. Logged wraps each of them, so all unlocks
            // appear in the log.
            container.Bind<IUnlockService>().To<Logged<SpendUnlockService>>().AsSingle().WithArguments(
                std::string(Currencies::COINS));
            container.Bind<IUnlockService>().To<Logged<SpendUnlockService>>().AsSingle().WithArguments(
                std::string(Currencies::KEYS));
            container.Bind<IUnlockService>().To<Logged<RewardUnlockService>>().AsSingle();
        });
    sceneContext.AddInstaller(shopInstaller);
}

void Start(Host::AppContext& context)
{
    // Clears what an earlier run left before the new one starts, since BuildScene appends to the
    // tabs and would otherwise add to old entries.
    demo = {};
    demo.run.Start(context, "shop", BuildScene, SceneReady);
}

void Stop()
{
    // The summary comes before the run is stopped because Profile reads from the run's project. If
    // the scene never got as far as a project, there is nothing to report and only the clean-up
    // happens.
    if (auto profile = Profile())
    {
        std::string owned;
        for (const auto* list : {&Shoes, &Laces})
            for (const Entry& entry : *list)
                if (std::string(entry.id) != BaseUserProfileModel::DEFAULT_ITEM_ID &&
                    profile->HasItem(entry.id))
                    owned += (owned.empty() ? "" : ",") + std::string(entry.id);
        Log::Info("shop demo: coins=" +
                  std::to_string(static_cast<int>(profile->GetCurrencyCount(Currencies::COINS))) +
                  " keys=" + std::to_string(static_cast<int>(profile->GetCurrencyCount(Currencies::KEYS))) +
                  " owned=" + (owned.empty() ? "none" : owned) + " shoes=" +
                  profile->GetEquippedItemId("shoes") + " laces=" + profile->GetEquippedItemId("laces"));
    }
    demo.run.Stop();
    // Drops the references to scene objects once the run has ended, so late callers of Profile or
    // ShowStatus find nothing to act on.
    demo = {};
}

// Registered by the constructor of this constant, during static initialisation; the name itself is
// not used elsewhere in the file. Start and Stop are passed as a pair, and Stop undoes what Start
// set up.
const Demos::DemoRegistrar registrar{
    {"shop", "the common library's shop: wallet, pages of goods, buying, a rewarded unlock, equipping", Start,
     Stop}};
} // namespace
