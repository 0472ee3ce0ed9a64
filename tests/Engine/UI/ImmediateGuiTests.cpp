#include "DrawListRaster.h"
#include "Engine/UI/ImmediateGui.h"
#include "UiFixture.h"

using namespace Engine;
using namespace Engine::UI;

namespace
{
// A debug panel: a button at the top-left corner (top-left coordinates) and a label.
class Panel : public ImmediateGuiBehaviour
{
public:
    void OnGui() override
    {
        ImmediateGui::CurrentStyle().fontSize = 30;
        if (ImmediateGui::Button({0, 10, 200, 100}, "Press"))
            ++clicks;
        ImmediateGui::Label({220, 10, 300, 100}, "Coins : " + std::to_string(clicks));
    }
    int clicks = 0;
};
} // namespace

using ImmediateGuiTest = UiTest::UiFixture;

TEST_F(ImmediateGuiTest, AButtonClicksWhenPressedAndReleasedInside)
{
    Panel& panel = SceneObject::Create("Debug")->AddComponent<Panel>();
    // The button covers screen pixels x 0..200, y 850..950 (bottom-left origin on 960 rows).
    struct Case
    {
        const char* what;
        Vector2 down, up;
        int clicks;
    };
    const Case cases[] = {
        {"inside", {100, 900}, {100, 900}, 1},
        {"released outside", {100, 900}, {300, 900}, 0},
        {"pressed outside", {100, 700}, {100, 900}, 0},
    };
    for (const Case& c : cases)
    {
        panel.clicks = 0;
        Input::QueueTouchDown(0, c.down);
        Step();
        Input::QueueTouchMove(0, c.up);
        Step();
        Input::QueueTouchUp(0, c.up);
        Step();
        EXPECT_EQ(panel.clicks, c.clicks) << c.what;
    }
}

TEST_F(ImmediateGuiTest, ControlsDrawOverTheCanvases)
{
    Canvas& canvas = MakeCanvas();
    AddImage("Cover", canvas, {0, 0}, {1080, 1920}).color = {0, 1, 0, 1};
    SceneObject::Create("Debug")->AddComponent<Panel>();
    Step();
    UiDrawList list;
    UiDrawList::Collect(list);
    UiTest::DrawListRaster raster(540, 960);
    raster.Draw(list);
    // The button's middle, over the green canvas, is the button's dark colour.
    const Color32 button = raster.Image().GetPixel(20, 900);
    EXPECT_LT(button.g, 100);
    EXPECT_EQ(raster.Image().GetPixel(100, 500), (Color32{0, 255, 0, 255}));
    // The label's glyphs are drawn inside its rectangle, below the top edge.
    int white = 0;
    for (int y = 850; y < 950; ++y)
        for (int x = 220; x < 520; ++x)
            white += raster.Image().GetPixel(x, y).r > 200;
    EXPECT_GT(white, 50);
}
