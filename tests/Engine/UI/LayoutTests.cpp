/*
 * Checks where the layout code places rectangles, from the canvas scale factor through anchors and
 * parent scales to list, row and grid groups. Most tests build a small hierarchy, run
 * Canvas::ForceUpdateCanvases and read the result back, either in screen pixels or in the space of
 * a parent. Values written to fields are read back only after such a pass, or after an immediate
 * rebuild of one element. The canvas is 1080 x 1920 units on 540 x 960 pixels, so one pixel is two
 * units, and y points up.
 */
#include "Engine/UI/ContentSizeFitter.h"
#include "Engine/UI/GridLayoutGroup.h"
#include "Engine/UI/HorizontalOrVerticalLayoutGroup.h"
#include "Engine/UI/LayoutElement.h"
#include "Engine/UI/LayoutRebuilder.h"
#include "Engine/UI/RectTransformUtility.h"
#include "UiFixture.h"

using namespace Engine;
using namespace Engine::UI;

namespace
{
// Compares each component on its own with a small tolerance; the expectations are not fatal, so
// one failure still shows the other three values.
void ExpectRect(const Rect& actual, const Rect& expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.width, expected.width, 1e-3f);
    EXPECT_NEAR(actual.height, expected.height, 1e-3f);
}
} // namespace

TEST(CanvasScaler, KeepsTheReferenceLayoutOnEveryScreen)
{
    struct Case
    {
        Vector2 screen;
        float match;
        float factor;
    };
    // A match of 0 takes the width ratio and 1 the height ratio, so 2160 x 1920 gives 2 or 1. In
    // between, the ratios blend as powers: 2 and 0.5 give the square root of 2 * 0.5, which is 1,
    // where a plain average would give 1.25. Likewise 1 and 2 give 1.4142 and not 1.5.
    const Case cases[] = {
        {{1080, 1920}, 0.5f, 1.0f},
        {{540, 960}, 0.0f, 0.5f},
        {{540, 960}, 1.0f, 0.5f},
        {{2160, 1920}, 0.0f, 2.0f},
        {{2160, 1920}, 1.0f, 1.0f},
        // Twice as wide and half as tall cancel out in the middle.
        {{2160, 960}, 0.5f, 1.0f},
        {{1080, 3840}, 0.5f, 1.41421356f},
    };
    // No reference size is set here, so the expected factors rest on the scaler's default of 1080
    // x 1920.
    CanvasScaler scaler;
    for (const Case& c : cases)
    {
        scaler.matchWidthOrHeight = c.match;
        EXPECT_NEAR(scaler.ScaleFactorFor(c.screen), c.factor, 1e-5f) << c.screen.x << "x" << c.screen.y;
    }
    // In this mode the screen size plays no part: even a 1 x 1 screen gets the factor as set.
    scaler.uiScaleMode = CanvasScaler::ScaleMode::ConstantPixelSize;
    scaler.scaleFactor = 3.0f;
    EXPECT_EQ(scaler.ScaleFactorFor({1, 1}), 3.0f);
}

using Layout = UiTest::UiFixture;

TEST_F(Layout, AnchorsPivotAndOffsetsGiveScreenRectangles)
{
    Canvas& canvas = MakeCanvas();
    struct Case
    {
        Vector2 anchorMin, anchorMax, pivot, position, size;
        Rect screen; // pixels: the canvas is 1080 x 1920 units on a 540 x 960 screen
    };
    // The size is added to the span between the anchors, so equal anchors make it the plain size.
    // In the stretched case the anchors span 1080 x 960 units; less 80 each way that is 1000 x
    // 880, or 500 x 440 pixels. In the top-right case the pivot sits on the screen corner, so the
    // box starts at 540 - 100 = 440 and 960 - 50 = 910.
    const Case cases[] = {
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}, {220, 455, 100, 50}},
        {{0, 0}, {0, 0}, {0, 0}, {20, 40}, {200, 100}, {10, 20, 100, 50}},
        {{1, 1}, {1, 1}, {1, 1}, {0, 0}, {200, 100}, {440, 910, 100, 50}},
        // Stretched over the top half with a 40-unit margin on each side.
        {{0, 0.5f}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-80, -80}, {20, 500, 500, 440}},
        {{0, 0}, {1, 0}, {0.5f, 0}, {0, 100}, {0, 300}, {0, 50, 540, 150}},
    };
    for (const Case& c : cases)
    {
        SceneObject& object = Element("Box", canvas, c.position, c.size);
        RectTransform& rect = *object.GetRectTransform();
        rect.anchorMin = c.anchorMin;
        rect.anchorMax = c.anchorMax;
        rect.pivot = c.pivot;
        Canvas::ForceUpdateCanvases();
        ExpectRect(RectTransformUtility::ScreenRect(rect), c.screen);
        Object::DestroyImmediate(&object);
    }
}

TEST_F(Layout, ParentScaleAndLocalPositionsFollowTheHierarchy)
{
    Canvas& canvas = MakeCanvas();
    SceneObject& panel = Element("Panel", canvas, {100, 0}, {400, 400});
    SceneObject& child = Element("Child", *panel.GetRectTransform(), {0, 100}, {100, 100});
    panel.GetTransform().SetLocalScale({0.5f, 0.5f, 1.0f});
    Canvas::ForceUpdateCanvases();

    // The local position is the pivot's place in the parent's space; the world position is in
    // screen pixels for an overlay canvas.
    EXPECT_EQ(Vector2(child.GetTransform().LocalPosition()), Vector2(0, 100));
    // The panel's 100 units are 50 pixels right of the centre at 270. The child's offset of 100
    // units upwards is halved by the panel's scale and again by the canvas, giving 25 pixels and a
    // centre at (320, 505). Its side shrinks the same way, from 100 units to 25 pixels.
    EXPECT_NEAR(child.GetTransform().Position().x, 270.0f + 50.0f, 1e-3f);
    ExpectRect(RectTransformUtility::ScreenRect(*child.GetRectTransform()), {307.5f, 492.5f, 25, 25});

    // A zero scale leaves nothing to hit.
    panel.GetTransform().SetLocalScale({0.0f, 1.0f, 1.0f});
    Canvas::ForceUpdateCanvases();
    // The point is the child's centre from before the scale changed. With x scaled to zero the
    // rectangle has collapsed to a line and its transform has no inverse, so the hit test must
    // answer no instead of computing with infinities.
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(*child.GetRectTransform(), {320, 505}));
}

TEST_F(Layout, MovingTheTransformMovesTheAnchoredPosition)
{
    Canvas& canvas = MakeCanvas();
    SceneObject& panel = Element("Panel", canvas, {0, 0}, {400, 400});
    SceneObject& coin = Element("Coin", *panel.GetRectTransform(), {10, 10}, {50, 50});
    Canvas::ForceUpdateCanvases();

    // A move tween or SetPosition on a UI element is kept by the next layout pass.
    coin.GetTransform().SetPosition({300.0f, 500.0f, 0.0f});
    Canvas::ForceUpdateCanvases();
    EXPECT_NEAR(coin.GetTransform().Position().x, 300.0f, 1e-3f);
    EXPECT_NEAR(coin.GetTransform().Position().y, 500.0f, 1e-3f);
    // The move is written back as an anchored position in canvas units: 30 pixels right of the
    // centre are 60 units.
    EXPECT_NEAR(coin.GetRectTransform()->anchoredPosition.x, (300.0f - 270.0f) * 2.0f, 1e-3f);

    // After a re-parent keeping the world position, an anchored position set afterwards wins.
    coin.GetTransform().SetParent(&canvas.GetTransform(), true);
    // The order matters: the re-parent has just changed the transform to keep the world position,
    // and the pass must not let that override the newer anchored position. Zero then means the
    // canvas centre, pixel (270, 480).
    coin.GetRectTransform()->anchoredPosition = {0, 0};
    Canvas::ForceUpdateCanvases();
    EXPECT_NEAR(coin.GetTransform().Position().x, 270.0f, 1e-3f);
    EXPECT_NEAR(coin.GetTransform().Position().y, 480.0f, 1e-3f);
}

TEST_F(Layout, VerticalListWithAFitterGrowsWithItsItems)
{
    Canvas& canvas = MakeCanvas();
    SceneObject& content = Element("Content", canvas, {0, 0}, {600, 0});
    RectTransform& contentRect = *content.GetRectTransform();
    // Anchored and pivoted at the top edge, the content grows downwards when the fitter changes
    // its height, and its top stays at y = 0 in its own space.
    contentRect.anchorMin = contentRect.anchorMax = {0.5f, 1.0f};
    contentRect.pivot = {0.5f, 1.0f};
    auto& list = content.AddComponent<VerticalLayoutGroup>();
    list.padding = {10, 10, 20, 30};
    list.spacing = 5;
    // Only the width is put under the group's control here; the expected heights are those the
    // items are created with.
    list.childControlWidth = true;
    list.childForceExpandWidth = true;
    auto& fitter = content.AddComponent<ContentSizeFitter>();
    fitter.verticalFit = ContentSizeFitter::FitMode::PreferredSize;

    std::vector<RectTransform*> items;
    // The odd position and the width of 10 are there to be overwritten, so an item the group
    // missed would show up in the checks below.
    for (float height : {100.0f, 50.0f, 80.0f})
        items.push_back(Element("Item", contentRect, {123, 456}, {10, height}).GetRectTransform());
    SceneObject& hidden = Element("Hidden", contentRect, {0, 0}, {10, 1000});
    hidden.SetActive(false);
    auto& ignored = Element("Badge", contentRect, {0, 0}, {10, 1000}).AddComponent<LayoutElement>();
    ignored.ignoreLayout = true;
    Canvas::ForceUpdateCanvases();

    // The padding's last two values are top and bottom. The sum is 290; the inactive child and the
    // one that ignores layout, each 1000 high, must not count.
    EXPECT_FLOAT_EQ(contentRect.sizeDelta.y, 20 + 100 + 5 + 50 + 5 + 80 + 30);
    // Top to bottom, full width inside the padding, in canvas units relative to the content.
    const float tops[] = {-20.0f, -125.0f, -180.0f};
    // Each top is the one before less that item's height and the spacing: -20 - 100 - 5 = -125,
    // then -125 - 50 - 5 = -180. The left edge is -300 plus 10 of padding.
    for (std::size_t i = 0; i < items.size(); ++i)
    {
        const Rect r = RectTransformUtility::RectInSpaceOf(*items[i], contentRect);
        EXPECT_NEAR(r.y + r.height, tops[i], 1e-3f) << i;
        EXPECT_NEAR(r.x, -290.0f, 1e-3f) << i;
        EXPECT_NEAR(r.width, 580.0f, 1e-3f) << i;
    }
}

TEST_F(Layout, HorizontalGroupSharesFreeSpaceByFlexibility)
{
    Canvas& canvas = MakeCanvas();
    SceneObject& row = Element("Row", canvas, {0, 0}, {1000, 100});
    auto& group = row.AddComponent<HorizontalLayoutGroup>();
    group.childControlWidth = true;
    group.childControlHeight = true;
    group.childForceExpandHeight = true;
    group.spacing = 10;
    std::vector<RectTransform*> cells;
    const float preferred[] = {100, 200, 100};
    const float flexible[] = {0, 1, 3};
    for (int i = 0; i < 3; ++i)
    {
        // Cells start at 1 x 1, so the widths and the full height of 100 can only come from the
        // group.
        SceneObject& cell = Element("Cell", *row.GetRectTransform(), {0, 0}, {1, 1});
        auto& element = cell.AddComponent<LayoutElement>();
        element.preferredWidth = preferred[i];
        element.flexibleWidth = flexible[i];
        cells.push_back(cell.GetRectTransform());
    }
    Canvas::ForceUpdateCanvases();
    // 1000 - 400 preferred - 20 spacing = 580 free, split 1:3.
    const float widths[] = {100, 200 + 145, 100 + 435};
    // The row's pivot is in its middle, so the first cell starts at -500. The next ones start at
    // -390 and -35, and the last ends at -35 + 535 = 500, the row's right edge.
    float x = -500;
    for (int i = 0; i < 3; ++i)
    {
        const Rect r = RectTransformUtility::RectInSpaceOf(*cells[i], *row.GetRectTransform());
        EXPECT_NEAR(r.width, widths[i], 1e-3f) << i;
        EXPECT_NEAR(r.x, x, 1e-3f) << i;
        EXPECT_NEAR(r.height, 100.0f, 1e-3f) << i;
        x += widths[i] + 10;
    }
}

TEST_F(Layout, GridFillsRowsFromTheTopLeft)
{
    Canvas& canvas = MakeCanvas();
    SceneObject& page = Element("Page", canvas, {0, 0}, {700, 500});
    auto& grid = page.AddComponent<GridLayoutGroup>();
    grid.cellSize = {200, 200};
    grid.spacing = {20, 20};
    grid.constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid.constraintCount = 3;
    grid.childAlignment = TextAnchor::UpperCenter;
    std::vector<RectTransform*> tiles;
    for (int i = 0; i < 5; ++i)
        tiles.push_back(Element("Tile", *page.GetRectTransform(), {0, 0}, {1, 1}).GetRectTransform());
    Canvas::ForceUpdateCanvases();
    // Three columns of 200 with 20 between (640) centred in 700; two rows from the top.
    for (int i = 0; i < 5; ++i)
    {
        // The remainder gives the column and the quotient the row. Tile 4 is in column 1 of row 1,
        // with its left edge at -100 and its top at 30. The short second row keeps to the columns
        // of the first and is not centred by itself.
        const Rect r = RectTransformUtility::RectInSpaceOf(*tiles[i], *page.GetRectTransform());
        EXPECT_NEAR(r.x, -320.0f + static_cast<float>(i % 3) * 220.0f, 1e-3f) << i;
        EXPECT_NEAR(r.y + r.height, 250.0f - static_cast<float>(i / 3) * 220.0f, 1e-3f) << i;
    }
    // Axis 1 is the height: two rows of 200 and one gap of 20.
    EXPECT_FLOAT_EQ(grid.PreferredSize(1), 420.0f);
}

TEST_F(Layout, GridOfZeroWidthCellsKeepsEveryChildOnOneRow)
{
    Canvas& canvas = MakeCanvas();
    SceneObject& page = Element("Page", canvas, {0, 0}, {700, 500});
    auto& grid = page.AddComponent<GridLayoutGroup>();
    std::vector<RectTransform*> tiles;
    for (int i = 0; i < 4; ++i)
        tiles.push_back(Element("Tile", *page.GetRectTransform(), {0, 0}, {1, 1}).GetRectTransform());
    // As many columns as fit: none of these widths may overflow the count.
    for (const Vector2 cell : {Vector2(0, 100), Vector2(1e-12f, 100)})
    {
        // A width of 0 would divide by zero, and 700 / 1e-12 is 7e14, far beyond a 32-bit int;
        // converting such a value to an integer is undefined in C++. One row of 100 below the
        // page's top at 250 puts every tile's bottom at 150.
        grid.cellSize = cell;
        Canvas::ForceUpdateCanvases();
        for (RectTransform* tile : tiles)
            EXPECT_FLOAT_EQ(RectTransformUtility::RectInSpaceOf(*tile, *page.GetRectTransform()).y, 150.0f)
                << cell.x;
        EXPECT_FLOAT_EQ(grid.PreferredSize(1), 100.0f) << cell.x;
    }
}

TEST_F(Layout, ForceRebuildUpdatesLocalPositionsAtOnce)
{
    Canvas& canvas = MakeCanvas();
    SceneObject& viewport = Element("Viewport", canvas, {0, 0}, {500, 500});
    SceneObject& item = Element("Item", *viewport.GetRectTransform(), {0, -300}, {100, 100});
    // No canvas update runs in this test, so the local position can only come from the rebuild
    // itself. The second call must pick up the changed anchored position as well.
    LayoutRebuilder::ForceRebuildLayoutImmediate(*item.GetRectTransform());
    EXPECT_EQ(Vector2(item.GetTransform().LocalPosition()), Vector2(0, -300));
    item.GetRectTransform()->anchoredPosition = {40, -100};
    LayoutRebuilder::ForceRebuildLayoutImmediate(*item.GetRectTransform());
    EXPECT_EQ(Vector2(item.GetTransform().LocalPosition()), Vector2(40, -100));
}

namespace
{
// A component with its own idea of its width, like a text's measure.
class WidthOpinion : public Component, public ILayoutElement
{
public:
    explicit WidthOpinion(float width) : width_(width) {}
    // A negative answer means no opinion, so this component has no say in the height.
    float PreferredSize(int axis) const override { return axis == 0 ? width_ : -1.0f; }

private:
    float width_;
};
} // namespace

// Layout components found by role: a hand-set size wins over other opinions, and the answers
// follow components being disabled, destroyed and added.
TEST_F(Layout, LayoutRolesFollowComponentsComingAndGoing)
{
    Canvas& canvas = MakeCanvas();
    SceneObject& row = Element("Row", canvas, {0, 0}, {1000, 100});
    auto* group = &row.AddComponent<HorizontalLayoutGroup>();
    group->childControlWidth = true;
    // Without forced expansion the cell is expected at its preferred width and not stretched over
    // the row's 1000 units.
    group->childForceExpandWidth = false;
    SceneObject& cell = Element("Cell", *row.GetRectTransform(), {0, 0}, {50, 100});
    // The larger opinion is added first, so taking the last one found would give 200 and fail.
    cell.AddComponent<WidthOpinion>(300.0f);
    cell.AddComponent<WidthOpinion>(200.0f);
    auto& hand = cell.AddComponent<LayoutElement>();
    // Smaller than both opinions, so 120 can only win by precedence and not by being the largest.
    hand.preferredWidth = 120.0f;
    RectTransform& rect = *cell.GetRectTransform();
    // Every call runs a full layout pass before measuring, so each expectation sees the components
    // as they are at that moment.
    const auto width = [&]
    {
        Canvas::ForceUpdateCanvases();
        return RectTransformUtility::RectInSpaceOf(rect, *row.GetRectTransform()).width;
    };

    EXPECT_NEAR(width(), 120.0f, 1e-3f);
    hand.preferredWidth = -1.0f; // no opinion: the largest other one
    EXPECT_NEAR(width(), 300.0f, 1e-3f);
    hand.preferredWidth = 120.0f;
    hand.SetEnabled(false);
    EXPECT_NEAR(width(), 300.0f, 1e-3f);
    // Enabled again first, so that it is the removal of a component in use that must bring back
    // 300. The reference is dead after the next line.
    hand.SetEnabled(true);
    Object::DestroyImmediate(&hand);
    EXPECT_NEAR(width(), 300.0f, 1e-3f);

    // Without a group the cell keeps its last size; a new group takes over.
    Object::DestroyImmediate(group);
    // The group had been setting the width; with it gone the cell's own size counts again.
    rect.sizeDelta.x = 40.0f;
    EXPECT_NEAR(width(), 40.0f, 1e-3f);
    group = &row.AddComponent<HorizontalLayoutGroup>();
    group->childControlWidth = true;
    group->childForceExpandWidth = false;
    EXPECT_NEAR(width(), 300.0f, 1e-3f);
}
