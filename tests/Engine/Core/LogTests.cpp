#include "Support/LogCapture.h"

#include <gtest/gtest.h>

TEST(Log, SinkReceivesLevelAndTextAndIsRestored)
{
    {
        TestSupport::LogCapture capture;
        Engine::Log::Info("plain line");
        Engine::Log::Error("bad thing");
        ASSERT_EQ(capture.Lines().size(), 2u);
        EXPECT_EQ(capture.Lines()[0].level, Engine::LogLevel::Info);
        EXPECT_TRUE(capture.ContainsError("bad thing"));
        EXPECT_FALSE(capture.ContainsError("plain line"));
    }
    TestSupport::LogCapture outer;
    Engine::Log::Info("after");
    EXPECT_EQ(outer.Lines().size(), 1u);
}
