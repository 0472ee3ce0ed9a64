#include "Golden/GoldenImage.h"
#include "Main/Demos/DemoRegistry.h"

#include <gtest/gtest.h>

namespace
{
using UiDemoGolden = Golden::OffscreenGlTest;

// The UI demo after its scripted finger has pressed, swiped, toggled and scrolled: sliced
// panels, icons, fills, masks, text and the pager at rest on its last page.
TEST_F(UiDemoGolden, EveryControlAfterTheFingerPath)
{
    const Demos::Demo* demo = Demos::DemoRegistry::Find("ui");
    ASSERT_NE(demo, nullptr) << "the ui demo is not registered";
    const auto frame = Golden::RenderApp({demo->start, demo->stop}, 270, 480, 120);
    ASSERT_TRUE(frame);
    EXPECT_TRUE(Golden::MatchesGolden("ui_demo", *frame));
}
} // namespace
