/*
 * Drives scroll views with simulated touches and checks where the content comes to rest. Touches
 * are queued in screen pixels and take effect on a following Step, while content positions are in
 * canvas units, two to a pixel. One fixture holds a horizontal pager that snaps to pages 800 units
 * wide, so page n rests at x = -800 * n. The last test uses a freely scrolling vertical list to
 * check resistance at the edge, inertia and normalized positions.
 */
#include "Engine/UI/ExecuteEvents.h"
#include "Engine/UI/HorizontalOrVerticalLayoutGroup.h"
#include "Engine/UI/Mask.h"
#include "Engine/UI/PointerHandlers.h"
#include "Engine/UI/RectTransformUtility.h"
#include "Engine/UI/ScrollRect.h"
#include "UiFixture.h"

using namespace Engine;
using namespace Engine::UI;

namespace
{
// A tile that takes drags itself and passes them on to its scroll view, as list tiles do.
class ForwardingTile : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler
{
public:
    // Keeps only a reference, so the scroll view must outlive the tile; here the tile sits on a
    // page inside that view.
    explicit ForwardingTile(ScrollRect& scroll) : scroll_(scroll) {}
    void OnBeginDrag(PointerEventData& e) override { scroll_.OnBeginDrag(e); }
    void OnDrag(PointerEventData& e) override { scroll_.OnDrag(e); }
    void OnEndDrag(PointerEventData& e) override { scroll_.OnEndDrag(e); }

private:
    ScrollRect& scroll_;
};
} // namespace

// Sets up three snapping pages and records every page change reported from then on. The
// constructor ends with a Step, so tests start with the pages laid out.
class Pager : public UiTest::UiFixture
{
protected:
    Pager()
    {
        Canvas& canvas = MakeCanvas();
        MakeEventSystem();
        // An 800 x 600 view (400 x 300 pixels) around the screen centre (270, 480).
        Image& view = AddImage("Pager", canvas, {0, 0}, {800, 600});
        view.GetSceneObject().AddComponent<Mask>();
        scroll = &view.GetSceneObject().AddComponent<ScrollRect>();
        scroll->snapToPages = true;
        scroll->vertical = false;
        // Starts with no size at all; adding the pages has to widen it.
        SceneObject& content = Element("Content", *view.GetSceneObject().GetRectTransform(), {0, 0}, {0, 0});
        scroll->SetContent(content.GetRectTransform());
        for (int i = 0; i < 3; ++i)
        {
            SceneObject* page = SceneObject::CreateUi("Page");
            page->AddComponent<Image>();
            scroll->AddPage(*page->GetRectTransform());
        }
        // Attached after the pages are added, so changes raised while adding them would not be
        // recorded.
        scroll->OnPageChanged.Add([this](int page) { changes.push_back(page); });
        Step();
    }

    // Gives the snap movement 90 steps to finish; final pages and positions are read only after
    // this.
    void Settle() { Step(90); }

    ScrollRect* scroll = nullptr;
    std::vector<int> changes;
};

TEST_F(Pager, PagesAreViewWideAndSideBySide)
{
    EXPECT_EQ(scroll->PageCount(), 3);
    // Three pages of 800 units. On screen the view's left edge is at 270 - 200 = 70 pixels, so the
    // pages start at 70, 470 and 870, the last one beyond the 540-pixel screen.
    EXPECT_EQ(scroll->Content()->sizeDelta.x, 2400.0f);
    const auto& pages = scroll->Content()->GetSceneObject().Children();
    for (int i = 0; i < 3; ++i)
    {
        const Rect r =
            RectTransformUtility::ScreenRect(*pages[static_cast<std::size_t>(i)]->GetRectTransform());
        EXPECT_NEAR(r.x, 70.0f + 400.0f * static_cast<float>(i), 1e-3f);
        EXPECT_NEAR(r.width, 400.0f, 1e-3f);
        EXPECT_NEAR(r.height, 300.0f, 1e-3f);
    }
}

TEST_F(Pager, AReleaseSettlesOnTheNearestPageOrGoesOnAfterASwipe)
{
    struct Case
    {
        const char* what;
        int startPage;
        float dx; // screen pixels, negative: towards later pages
        int frames;
        int page;
    };
    // A drag of 240 pixels is 480 units, more than half of an 800-unit page, while 60 pixels are
    // only 120. The quick 90 pixels are just 180 units, so there the speed must decide. At either
    // end there is no further page, and the content has to come back.
    const Case cases[] = {
        {"slow drag past half a page", 0, -240, 40, 1},
        {"slow drag short of half a page", 0, -60, 40, 0},
        {"quick short swipe", 0, -90, 3, 1},
        {"quick swipe back", 1, 90, 3, 0},
        {"a long quick swipe still goes one page", 0, -390, 3, 1},
        {"past the last page", 2, -240, 40, 2},
        {"before the first page", 0, 240, 40, 0},
    };
    for (const Case& c : cases)
    {
        scroll->GoToPage(c.startPage, false);
        Step();
        // Clears the change raised by the jump to the start page, so that only the drag's own
        // effect is compared.
        changes.clear();
        Drag({270, 480}, {270 + c.dx, 480}, c.frames);
        Settle();
        EXPECT_EQ(scroll->CurrentPage(), c.page) << c.what;
        EXPECT_FLOAT_EQ(scroll->ContentPosition().x, -800.0f * static_cast<float>(c.page)) << c.what;
        // A move to another page is reported exactly once, and a return to the starting page not
        // at all.
        EXPECT_EQ(changes, c.page == c.startPage ? std::vector<int>{} : std::vector<int>{c.page}) << c.what;
    }
}

TEST_F(Pager, ProgrammaticMovesRaiseOnlyRealChanges)
{
    scroll->GoToPage(2, false);
    scroll->GoToPage(2, false);
    scroll->GoToPage(7, false);
    // Going to the current page again is silent, and 7 is clamped to the last page, which is also
    // the current one.
    EXPECT_EQ(changes, (std::vector<int>{2}));
    scroll->GoToPage(0);
    // The target changes at once, but the current page, and with it the event, follows only when
    // the movement has settled.
    EXPECT_EQ(scroll->TargetPage(), 0);
    EXPECT_EQ(scroll->CurrentPage(), 2) << "not settled yet";
    Settle();
    EXPECT_EQ(changes, (std::vector<int>{2, 0}));

    scroll->RemoveAllPages();
    Step();
    EXPECT_EQ(scroll->PageCount(), 0);
    EXPECT_EQ(scroll->CurrentPage(), 0);
    EXPECT_TRUE(scroll->Content()->GetSceneObject().Children().empty());
}

TEST_F(Pager, DragsForwardedByTilesSwipeThePagesOnce)
{
    auto& page = *scroll->Content()->GetSceneObject().Children()[0];
    page.AddComponent<ForwardingTile>(*scroll);
    Input::QueueTouchDown(0, {270, 480});
    Step();
    // The first 10 pixels only start the drag, so the other 90 move the content by 180 units. Were
    // the scroll view to get each event both directly and through the tile, it would move twice as
    // far.
    for (int i = 1; i <= 10; ++i)
    {
        Input::QueueTouchMove(0, {270.0f - 10.0f * static_cast<float>(i), 480});
        Step();
    }
    // 100 pixels of finger are 200 canvas units of content, no more.
    EXPECT_FLOAT_EQ(scroll->ContentPosition().x, -200.0f + 20.0f);
    Input::QueueTouchUp(0, {170, 480});
    Step();
    Settle();
    // 180 units are less than half a page, and 10 pixels a step is too slow to count as a swipe,
    // so the pager returns.
    EXPECT_EQ(scroll->CurrentPage(), 0);
}

TEST_F(Pager, ADragEndsEvenWhenThePageItStartedOnIsRebuilt)
{
    Input::QueueTouchDown(0, {270, 480});
    Step();
    for (int i = 1; i <= 5; ++i)
    {
        Input::QueueTouchMove(0, {270.0f - 20.0f * static_cast<float>(i), 480});
        Step();
    }
    ASSERT_TRUE(scroll->IsDragging());
    // The pages are made again under the finger, the pressed one among them.
    scroll->RemoveAllPages();
    // The finger is still down while its page is replaced, so the drag must not depend on the
    // object that was pressed.
    for (int i = 0; i < 3; ++i)
        scroll->AddPage(*SceneObject::CreateUi("Page")->GetRectTransform());
    Step();
    Input::QueueTouchMove(0, {150, 480});
    Step();
    // The drag began 20 pixels out; 100 pixels of finger since are 200 canvas units.
    EXPECT_FLOAT_EQ(scroll->ContentPosition().x, -200.0f) << "the drag still follows the finger";
    Input::QueueTouchUp(0, {150, 480});
    Step();
    EXPECT_FALSE(scroll->IsDragging());
    Settle();
    // Either neighbouring page is accepted; what matters is that the content rests exactly on one.
    EXPECT_FLOAT_EQ(scroll->ContentPosition().x, -800.0f * static_cast<float>(scroll->CurrentPage()))
        << "settled on a page";
}

using ScrollList = UiTest::UiFixture;

TEST_F(ScrollList, ScrollsWithInertiaAndSpringsBackFromTheEdges)
{
    Canvas& canvas = MakeCanvas();
    MakeEventSystem();
    Image& view = AddImage("List", canvas, {0, 0}, {600, 800});
    view.GetSceneObject().AddComponent<Mask>();
    auto& scroll = view.GetSceneObject().AddComponent<ScrollRect>();
    scroll.horizontal = false;
    SceneObject& content = Element("Content", *view.GetSceneObject().GetRectTransform(), {0, 0}, {0, 3000});
    RectTransform& rect = *content.GetRectTransform();
    // Stretched across the view and hung from its top edge, the content has y = 0 at the top of
    // the list and 3000 - 800 = 2200 at its end. Values below 0 mean it is pulled down past the
    // top.
    rect.anchorMin = {0, 1};
    rect.anchorMax = {1, 1};
    rect.pivot = {0.5f, 1};
    scroll.SetContent(&rect);
    Step();

    // Pulled down past the top: it follows less than the finger, then springs back.
    Drag({270, 580}, {270, 480}, 10);
    // The finger moved 100 pixels, or 200 units; resistance must keep the content short of that.
    EXPECT_GT(rect.anchoredPosition.y, -200.0f);
    EXPECT_LT(rect.anchoredPosition.y, 0.0f);
    Step(60);
    EXPECT_NEAR(rect.anchoredPosition.y, 0.0f, 1e-3f);

    // A quick flick up keeps the content moving after the finger lifts, slower and slower.
    Drag({270, 400}, {270, 500}, 4);
    const float released = rect.anchoredPosition.y;
    Step(5);
    const float later = rect.anchoredPosition.y;
    EXPECT_GT(later, released);
    Step(5);
    // The second five steps must cover less ground than the first five, which shows the slowing
    // down without fixing its rate.
    EXPECT_LT(rect.anchoredPosition.y - later, later - released);
    Step(600);
    EXPECT_LE(rect.anchoredPosition.y, 3000.0f - 800.0f) << "held inside the content";
    // An exact comparison: the speed has to end at zero and not merely become very small.
    EXPECT_EQ(scroll.Velocity(), Vector2(0.0f));

    scroll.SetNormalizedPosition({0, 1});
    EXPECT_NEAR(rect.anchoredPosition.y, 0.0f, 1e-3f) << "1 is the top";
    scroll.SetNormalizedPosition({0, 0});
    EXPECT_NEAR(rect.anchoredPosition.y, 2200.0f, 1e-3f);
}
