/*
 * Routes log messages into replaceable sinks and checks what arrives there. The sink is global
 * state, so each test takes it over for a stretch and gives it back: one through the scope of a
 * LogCapture, the other by hand with SetSink.
 */
#include "Support/LogCapture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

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
    // A count of 1 means that the second capture starts empty and sees just "after".
    EXPECT_EQ(outer.Lines().size(), 1u);
}

TEST(Log, ASinkThatLogsDoesNotDeadlock)
{
    std::vector<std::string> seen;
    auto previous = Engine::Log::SetSink(
        [&seen](Engine::LogLevel, std::string_view message)
        {
            seen.emplace_back(message);
            Engine::Log::Error("from inside the sink"); // goes to stderr
        });
    Engine::Log::Info("outer");
    // Put back before seen goes out of scope, because the sink's lambda holds a reference to it.
    Engine::Log::SetSink(std::move(previous));
    EXPECT_EQ(seen, (std::vector<std::string>{"outer"}));
}
