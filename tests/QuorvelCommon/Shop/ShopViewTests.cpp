/*
 * Drives a shop view built entirely in code, with tiles, pages and dots made from registered
 * templates and the profile saved in a temporary folder, and checks what it shows and reports. The
 * fixture binds the services, runs the installer, assembles a hidden screen, and only then starts
 * the container and injects the view. Tests prepare the profile, call Show, and then act through
 * the view or the profile, while a listener on the same screen records the callbacks. A profile
 * grant or a purchase refills the pages, so tiles have to be looked up again afterwards instead of
 * being held.
 */
#include "Engine/Core/DeferredLifecycle.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/Core/Resources.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Di/DiContainer.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Toggle.h"
#include "Engine/UI/ToggleGroup.h"
#include "QuorvelCommon/Common/Ui/PageIndicator.h"
#include "QuorvelCommon/PreviewDrawer/ItemPreviewDrawer.h"
#include "QuorvelCommon/SaveSystem/DataContainer.h"
#include "QuorvelCommon/Shop/Installer/ShopDependencyInstaller.h"
#include "QuorvelCommon/Shop/Installer/ShopSettingsInstaller.h"
#include "QuorvelCommon/Shop/ShopFixture.h"
#include "QuorvelCommon/Shop/Ui/ShopView.h"
#include "QuorvelCommon/UserProfile/UserData.h"
#include "QuorvelCommon/UserProfile/UserInventory.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{
using namespace ShopTests;
namespace Di = Engine::Di;
using Engine::SceneObject;
using QuorvelCommon::SaveSystem::DataContainer;
using QuorvelCommon::Shop::ShopView;
using QuorvelCommon::Shop::ShopViewListener;
using QuorvelCommon::Shop::Base::IRewardManager;
using QuorvelCommon::Shop::Base::IUnlockService;
using QuorvelCommon::Shop::Settings::ShopConfiguration;
using QuorvelCommon::Shop::Ui::Widget::ShopListElement;
using QuorvelCommon::Shop::Ui::Widget::ShopShowroomPage;

// Turns each callback into one line of text, so a test can compare the calls, their arguments and
// their order with a single vector. Selecting g0 in hats gives "selected hats g0".
struct RecordingListener : ShopViewListener
{
    void OnShopInventoryUpdated() override { lines.push_back("updated"); }
    void OnSelectShopListElement(const std::string& category, const ShopListElement& element) override
    {
        lines.push_back("selected " + category + " " + element.Item()->InventoryId());
    }
    void OnPageChanged(int page, int category) override
    {
        lines.push_back("page " + std::to_string(page) + " " + std::to_string(category));
    }
    void OnInventoryCategorySelected(const std::string& id) override { lines.push_back("category " + id); }
    std::vector<std::string> lines;
};

void RegisterTemplates()
{
    Engine::Resources::RegisterTemplate(
        "TestTile",
        [](Engine::Transform* parent)
        {
            SceneObject* tile = SceneObject::CreateUi("Tile", parent);
            auto& element = tile->AddComponent<ShopListElement>();
            element.lockState = SceneObject::CreateUi("Lock", &tile->GetTransform());
            element.priceHolder = SceneObject::CreateUi("Price", &tile->GetTransform());
            // The price text sits on the price holder itself, so switching the holder off hides
            // the text with it.
            element.cost = &element.priceHolder.Get()->AddComponent<Engine::UI::Text>();
            element.selection = SceneObject::CreateUi("Frame", &tile->GetTransform());
            element.itemIcon = &tile->AddComponent<Engine::UI::Image>();
            return tile;
        });
    Engine::Resources::RegisterTemplate("TestPage",
                                        [](Engine::Transform* parent)
                                        {
                                            SceneObject* page = SceneObject::CreateUi("Page", parent);
                                            page->AddComponent<ShopShowroomPage>();
                                            return page;
                                        });
    Engine::Resources::RegisterTemplate("TestDot",
                                        [](Engine::Transform* parent)
                                        {
                                            SceneObject* dot = SceneObject::CreateUi("Dot", parent);
                                            dot->AddComponent<Engine::UI::Toggle>();
                                            return dot;
                                        });
    Engine::Resources::RegisterTemplate(
        "TestDrawer",
        [](Engine::Transform* parent)
        {
            SceneObject* stage = SceneObject::Create("Stage", parent);
            auto& drawer = stage->AddComponent<QuorvelCommon::PreviewDrawer::ItemPreviewDrawer>();
            drawer.Root = &SceneObject::Create("Root", &stage->GetTransform())->GetTransform();
            return stage;
        });
    Engine::Resources::RegisterTemplate("TestPreview", [](Engine::Transform* parent)
                                        { return SceneObject::Create("Preview", parent); });
}

// 8 coin goods (g0..g7, the last three owned), 3 reward goods and a keys inventory, 6 per page.
class ShopViewTest : public testing::Test
{
protected:
    ShopViewTest()
    {
        // The templates come first because the installer, the page indicator and the view are
        // given nothing but their names, such as "TestTile".
        RegisterTemplates();
        data_->RegisterSaveable(std::make_unique<QuorvelCommon::UserProfile::UserInventory>())
            .RegisterSaveable(std::make_unique<QuorvelCommon::UserProfile::UserData>());
        auto configuration = std::make_shared<ShopConfiguration>();
        // With 6 per page the 8 coin goods fill pages of 6 and 2, and the 3 reward goods begin a
        // page of their own, so hats takes 3 pages.
        configuration->maxItemsPerPage = 6;
        std::vector<ShopGoodData> goods;
        for (int i = 0; i < 8; ++i)
            goods.push_back(
                Good("g" + std::to_string(i), ShopCategory::UnlockForCoins, 100, true, Currencies::COINS));
        for (int i = 0; i < 3; ++i)
            goods.push_back(
                Good("r" + std::to_string(i), ShopCategory::UnlockAsReward, 0, true, Currencies::REWARD));
        for (auto& good : goods)
            good.previewPrefab = "TestPreview";
        configuration->Inventories = {
            Inventory("hats", goods),
            Inventory("keys", {Good("k", ShopCategory::UnlockWithKeys, 1, true, Currencies::KEYS)})};

        container_.Bind<DataContainer>().FromInstance(data_);
        // One profile is shared: the instance resolved into profile_ at the end is the one the
        // view works with, which is how a grant made by a test reaches the view.
        container_.Bind<BaseUserProfileModel>().AsSingle();
        container_.Bind<IRewardManager>().FromInstance(rewards_);
        container_.Bind<IUnlockService>().To<CoinsService>().AsSingle();
        container_.Bind<IUnlockService>().To<RewardService>().AsSingle();
        QuorvelCommon::Shop::Installer::ShopSettingsInstaller::Install(container_, configuration);

        // Stays alive until the constructor returns, so it spans the creation of the objects below
        // while their fields are still being filled in.
        Engine::DeferredLifecycle defer;
        SceneObject* installerObject = SceneObject::Create("ShopInstaller");
        auto& installer =
            installerObject->AddComponent<QuorvelCommon::Shop::Installer::ShopDependencyInstaller>();
        installer.objectPoolHolder = &SceneObject::Create("Pool")->GetTransform();
        installer.shopListElementPrefab = "TestTile";
        installer.shopShowroomPagePrefab = "TestPage";
        // The pool sizes match hats exactly: 3 pages, and 8 + 3 = 11 tiles. A refill therefore has
        // to work with tiles that were in use before it.
        installer.shopShowroomPagePoolInitSize = 3;
        installer.shopListElementPoolInitSize = 11;
        // The installer's fields must be set by now, since the bindings are made from them.
        installer.InstallBindings(container_);

        SceneObject* canvas = SceneObject::CreateUi("Canvas");
        canvas->AddComponent<Engine::UI::Canvas>();
        SceneObject* screen = SceneObject::CreateUi("Shop", &canvas->GetTransform());
        SceneObject* pager = SceneObject::CreateUi("Pager", &screen->GetTransform());
        pager->GetRectTransform()->sizeDelta = {600, 400};
        auto& scroll = pager->AddComponent<Engine::UI::ScrollRect>();
        scroll.snapToPages = true;
        scroll.vertical = false;
        scroll.SetContent(SceneObject::CreateUi("Content", &pager->GetTransform())->GetRectTransform());
        SceneObject* dots = SceneObject::CreateUi("Dots", &screen->GetTransform());
        dots->AddComponent<Engine::UI::ToggleGroup>();
        auto& indicator = dots->AddComponent<QuorvelCommon::Common::Ui::PageIndicator>();
        indicator.pageIndicatorPrefab = "TestDot";
        // The listener has to exist before it is assigned to the view below; both are components
        // of the screen object.
        listener_ = &screen->AddComponent<RecordingListener>();
        view_ = &screen->AddComponent<ShopView>();
        view_->itemPreviewDrawerPrefab = "TestDrawer";
        view_->scrollPager = &scroll;
        view_->pageIndicator = &indicator;
        view_->defaultShopInventoryCategory = "hats";
        view_->shopViewListener = listener_;
        // The screen starts switched off, so a test decides when the shop opens and can change the
        // profile before the first fill.
        screen->SetActive(false);

        // The order matters: the bindings are complete and the view's fields are assigned before
        // the container starts, and the view gets its dependencies before the profile is changed.
        container_.Start();
        container_.Inject(indicator);
        container_.Inject(*view_);
        profile_ = container_.Resolve<BaseUserProfileModel>();
        // These grants happen while the shop is hidden and leave no line in the listener, so a
        // test's first Show yields just one "updated".
        for (const char* owned : {"g5", "g6", "g7"})
            profile_->AddItem(owned, 1);
    }
    // Templates are registered by name outside the fixture, so they are cleared to keep them from
    // outliving the test.
    ~ShopViewTest() override { Engine::Resources::ClearTemplates(); }

    const QuorvelCommon::Common::Ui::PageIndicator& Dots() const { return *view_->pageIndicator.Get(); }
    // Finds the tile that shows a good by walking the filled pages, or returns null when no page
    // holds it. The result is good only until the next refill, which hands tiles back to the pool.
    ShopListElement* Tile(const std::string& id) const
    {
        // Only the id of the probe counts. It is built as a coin good costing 0, yet it also finds
        // r0, which is a reward good.
        const ShopGoodData probe = Good(id, ShopCategory::UnlockForCoins, 0, false, "");
        for (const auto& [category, pages] : view_->Pages())
            for (const auto& page : pages)
                if (ShopListElement* tile = page.Get()->TryGet(probe))
                    return tile;
        return nullptr;
    }
    static bool Shown(const Engine::Ref<SceneObject>& part) { return part.Get()->IsActiveSelf(); }

    // Members are built in this order and destroyed in reverse: the runtime outlives the rest, and
    // the folder exists before the save container that takes its path.
    Engine::Runtime runtime_;
    QuorvelCommonTests::TempFolder folder_;
    std::shared_ptr<DataContainer> data_ = std::make_shared<DataContainer>(folder_.Path());
    Di::DiContainer container_{"Shop"};
    PendingRewards rewards_;
    // Plain pointers to components that belong to the screen object; the fixture doesn't delete
    // them.
    ShopView* view_ = nullptr;
    RecordingListener* listener_ = nullptr;
    std::shared_ptr<BaseUserProfileModel> profile_;
};

TEST_F(ShopViewTest, EachCategoryStartsANewPageAndTheEquippedGoodsPageIsSelected)
{
    // Equipped before Show, because the fill is what picks the starting page and tile from the
    // equipped good.
    profile_->EquipItem("hats", "g7");
    view_->Show();
    // Pages holds one entry per category, pairing the category with its list of pages: coins with
    // two pages, then rewards with one.
    ASSERT_EQ(view_->Pages().size(), 2u);
    EXPECT_EQ(view_->Pages()[0].second.size(), 2u);
    EXPECT_EQ(view_->Pages()[0].second[0].Get()->Count(), 6u);
    EXPECT_EQ(view_->Pages()[0].second[1].Get()->Count(), 2u);
    EXPECT_EQ(view_->Pages()[1].second[0].Get()->Count(), 3u);
    EXPECT_EQ(Dots().Count(), 3);
    EXPECT_EQ(view_->scrollPager.Get()->PageCount(), 3);

    // g7 is the eighth good and the first six fill page 0, so it lands on page 1, and the fill
    // moves there without a swipe.
    EXPECT_EQ(view_->SelectedPage(), 1);
    EXPECT_TRUE(Dots().Dot(1)->IsOn());
    EXPECT_FALSE(Dots().Dot(0)->IsOn());
    ASSERT_NE(view_->SelectedElement(), nullptr);
    EXPECT_EQ(view_->SelectedElement()->Item()->InventoryId(), "g7");
    EXPECT_TRUE(view_->SelectedElement()->IsSelected());
    EXPECT_EQ(view_->CurrentCategory(), 0);
    EXPECT_EQ(view_->PreviewDrawer()->CurrentPreview()->Name(), "Preview");
    // The tile chosen by the fill isn't reported as a selection; the listener hears only that the
    // inventory was updated.
    EXPECT_EQ(listener_->lines, (std::vector<std::string>{"updated"}));

    // A swipe's page change reaches only the listener; the dots and the category stay as filled.
    view_->scrollPager.Get()->OnPageChanged.Raise(2);
    // Page 2 holds the reward goods, yet the second number is still 0, the category of g7 set by
    // the fill.
    EXPECT_EQ(listener_->lines.back(), "page 2 0");
    EXPECT_EQ(Dots().SelectedPage(), 1);
}

TEST_F(ShopViewTest, TilesShowTheLockBadgeAndPriceByLockStateAndCategory)
{
    view_->Show();
    struct Case
    {
        const char* id;
        bool badge;
        bool price;
    };
    // A locked coin good shows both badge and price, a locked reward good has a badge but nothing
    // to pay, and an owned good shows neither.
    for (const Case c : {Case{"g0", true, true}, Case{"r0", true, false}, Case{"g5", false, false}})
    {
        ShopListElement* tile = Tile(c.id);
        // Stops the test on a missing tile, since the next lines dereference it.
        ASSERT_NE(tile, nullptr) << c.id;
        EXPECT_EQ(Shown(tile->lockState), c.badge) << c.id;
        EXPECT_EQ(Shown(tile->priceHolder), c.price) << c.id;
    }
    EXPECT_EQ(Tile("g0")->cost.Get()->GetText(), "100");
}

TEST_F(ShopViewTest, BuyingTheSelectedTileRefillsAndSelectsTheBoughtGood)
{
    // 150 coins pay for one good at 100 and leave 50, so the same wallet covers both a purchase
    // that works and one that is refused.
    profile_->TryUpdateWallet(Currencies::COINS, 150);
    view_->Show();
    view_->SelectItem(*Tile("g0"));
    view_->SelectItem(*Tile("g0"));
    EXPECT_EQ(listener_->lines, (std::vector<std::string>{"updated", "selected hats g0"}))
        << "selecting the selected tile again says nothing";
    // The purchase refills the pages, so the checks below ask the view for its selected element
    // again and don't reuse the tile selected above.
    view_->OnUnlockClicked();
    EXPECT_EQ(profile_->GetCurrencyCount(Currencies::COINS), 50);
    ASSERT_NE(view_->SelectedElement(), nullptr);
    EXPECT_EQ(view_->SelectedElement()->Item()->InventoryId(), "g0");
    EXPECT_FALSE(view_->SelectedElement()->Item()->IsLocked());
    EXPECT_EQ(profile_->GetEquippedItemId("hats"), "g0") << "the bought good is equipped on selection";

    view_->SelectItem(*Tile("g1"));
    view_->OnUnlockClicked(); // 50 coins are not enough
    // A refused purchase changes nothing: the wallet stays at 50 and g1 stays locked.
    EXPECT_EQ(profile_->GetCurrencyCount(Currencies::COINS), 50);
    EXPECT_TRUE(Tile("g1")->Item()->IsLocked());
}

TEST_F(ShopViewTest, ARefillForgetsTheSelectedTileThatWentBackToThePool)
{
    view_->Show();
    view_->SelectItem(*Tile("g2")); // locked: remembered, not equipped
    ASSERT_NE(view_->SelectedElement(), nullptr);
    profile_->AddItem("r1", 1); // any grant refills from scratch
    EXPECT_EQ(view_->SelectedElement(), nullptr) << "nothing equipped, so no tile is selected";
    // Tiles are reused, so a frame left on by g2's old tile could turn up on a different good.
    // That is why all 11 are checked, not g2 alone.
    for (const char* id : {"g0", "g1", "g2", "g3", "g4", "g5", "g6", "g7", "r0", "r1", "r2"})
        EXPECT_FALSE(Tile(id)->IsSelected()) << id;
    listener_->lines.clear();
    view_->SelectItem(*Tile("g2"));
    // The report proves that the view dropped its memory of g2: had it still counted as selected,
    // choosing it again would have been silent.
    EXPECT_EQ(listener_->lines, (std::vector<std::string>{"selected hats g2"}));
}

TEST_F(ShopViewTest, AfterHideTheViewsOperationsDoNothingAndLateRewardsReachNoView)
{
    view_->Show();
    view_->OnUnlockRandomWithReward();
    // The request stays pending until the test answers it, which lets the shop close in between.
    ASSERT_EQ(rewards_.pending.size(), 1u);
    view_->SelectItem(*Tile("g0"));
    view_->Hide();
    EXPECT_TRUE(view_->Pages().empty());
    EXPECT_EQ(Dots().Count(), 0);
    // Cleared after Hide, so lines from the open shop can't be mistaken for reports made after
    // closing.
    listener_->lines.clear();

    rewards_.Answer(true); // the reward flow ends after the shop closed
    view_->OnUnlockClicked();
    view_->OnUnlockRandomWithReward();
    view_->OnInventoryCategorySelected("keys");
    EXPECT_TRUE(listener_->lines.empty());
    EXPECT_TRUE(view_->Pages().empty());
    // The answer used up the one pending request, and the random unlock called after closing added
    // no new one.
    EXPECT_EQ(rewards_.pending.size(), 0u);
    // The category asked for while hidden isn't remembered either, so the next Show would still
    // open hats.
    EXPECT_EQ(view_->ShopInventoryCategory(), "hats");
}

TEST_F(ShopViewTest, ShowingAgainDrawsThePreviewAgainAndCategoriesSwitchInventories)
{
    profile_->EquipItem("hats", "g5");
    view_->Show();
    view_->Hide();
    runtime_.Step(1.0f / 60.0f); // the old preview is destroyed at the end of the frame
    EXPECT_EQ(view_->PreviewDrawer()->CurrentPreview(), nullptr);
    view_->Show();
    ASSERT_NE(view_->PreviewDrawer()->CurrentPreview(), nullptr);

    listener_->lines.clear();
    view_->OnInventoryCategorySelected("keys");
    view_->OnInventoryCategorySelected("keys");
    // The second call names the category already shown and adds nothing. In the first, the refill
    // is reported before the category.
    EXPECT_EQ(listener_->lines, (std::vector<std::string>{"updated", "category keys"}));
    ASSERT_EQ(view_->Pages().size(), 1u);
    // An entry's position is not its category: keys has a single entry at index 0, whose category
    // number is 2.
    EXPECT_EQ(view_->Pages()[0].first, 2);
    EXPECT_EQ(Dots().Count(), 1);
}

} // namespace
