#include "Golden/GoldenImage.h"
#include "Main/Demos/DemoRegistry.h"

#include <gtest/gtest.h>

namespace
{
class DemoGolden : public Golden::OffscreenGlTest
{
protected:
    static Engine::Host::App AppOf(const std::string& name)
    {
        const Demos::Demo* demo = Demos::DemoRegistry::Find(name);
        return demo ? Engine::Host::App{demo->start, demo->stop} : Engine::Host::App{};
    }
};

TEST_F(DemoGolden, RenderDemo)
{
    const auto app = AppOf("render");
    ASSERT_TRUE(app.start) << "the render demo is not registered";
    const auto frame = Golden::RenderApp(app, 180, 320, 12);
    ASSERT_TRUE(frame);
    EXPECT_TRUE(Golden::MatchesGolden("render_demo", *frame));
}

TEST_F(DemoGolden, PaintDemo)
{
    const auto app = AppOf("paint");
    ASSERT_TRUE(app.start) << "the paint demo is not registered";
    // Far enough into the run that both the spray and the wash have left marks.
    const auto frame = Golden::RenderApp(app, 180, 320, 150);
    ASSERT_TRUE(frame);
    EXPECT_TRUE(Golden::MatchesGolden("paint_demo", *frame));
}

TEST_F(DemoGolden, ModelsDemoWithSoftShadows)
{
    const auto app = AppOf("models");
    ASSERT_TRUE(app.start) << "the models demo is not registered";
    // The torn trainer with its flaps apart, the tools on the bench, shadows from the key light.
    const auto frame = Golden::RenderApp(app, 180, 320, 20);
    ASSERT_TRUE(frame);
    EXPECT_TRUE(Golden::MatchesGolden("models_demo", *frame));
}

} // namespace
