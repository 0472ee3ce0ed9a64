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

} // namespace
