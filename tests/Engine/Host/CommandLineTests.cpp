/*
 * Checks the parser that turns launch arguments into options. Its result carries an outcome: Run
 * with the options filled in, Help, or Error with a message that names the offending argument. One
 * test feeds valid values in both spellings and looks at defaults, repeats and limits; the other
 * walks a table of bad command lines and searches each message for an expected fragment.
 */
#include "Engine/Host/CommandLine.h"

#include <gtest/gtest.h>

namespace
{
using Engine::Host::CommandLine;
using Engine::Host::LaunchOptions;

CommandLine::Result Parse(std::vector<std::string> arguments)
{
    return CommandLine::Parse(arguments);
}

TEST(CommandLine, ParsesEveryOptionInBothForms)
{
    const auto r = Parse({"--offscreen", "--frames", "240", "--dt=0.02", "--data-dir", "/tmp/d", "--seed=42",
                          "--demo", "paint", "--screenshot", "out.png", "--screenshot-every", "10",
                          "--screenshot-dir", "shots", "--width", "360", "--height=640"});
    // Stops here on failure, since the options mean nothing without a Run outcome, and prints the
    // parser's own message.
    ASSERT_EQ(r.outcome, CommandLine::Outcome::Run) << r.error;
    const LaunchOptions& o = r.options;
    EXPECT_TRUE(o.offscreen);
    EXPECT_FALSE(o.headless);
    EXPECT_EQ(o.frames, 240);
    EXPECT_FLOAT_EQ(o.dt, 0.02f);
    EXPECT_EQ(o.dataDir, "/tmp/d");
    EXPECT_EQ(o.seed, 42u);
    EXPECT_EQ(o.demo, "paint");
    EXPECT_EQ(o.screenshotPath, "out.png");
    EXPECT_EQ(o.screenshotEvery, 10);
    EXPECT_EQ(o.screenshotDir, "shots");
    EXPECT_EQ(o.width, 360);
    EXPECT_EQ(o.height, 640);

    const auto defaults = Parse({});
    ASSERT_EQ(defaults.outcome, CommandLine::Outcome::Run);
    // The parser refuses 0 frames, so a value that tests false can only mean the option was not
    // given.
    EXPECT_FALSE(defaults.options.frames);
    EXPECT_FLOAT_EQ(defaults.options.dt, 1.0f / 60.0f);
    EXPECT_EQ(Parse({"--frames", "5", "--frames", "7"}).options.frames, 7); // the last one wins
    // This is 2^32 - 1, the largest 32-bit unsigned value; the table below shows that one more is
    // refused.
    EXPECT_EQ(Parse({"--seed", "4294967295"}).options.seed, 4294967295u);
    EXPECT_EQ(Parse({"--help"}).outcome, CommandLine::Outcome::Help);
    const auto bot = Parse({"--headless", "--autoplay", "--shoes", "4"});
    EXPECT_TRUE(bot.options.autoplay);
    EXPECT_EQ(bot.options.shoes, 4);
}

TEST(CommandLine, RejectsBadInputNamingTheArgument)
{
    // An option that follows one needing a value is not swallowed as that value: "--screenshot
    // --offscreen" reports a missing PATH. A negative number is taken as a value, so "--frames -3"
    // gives a range error instead. Numbers too large for 64 bits are also range errors and are
    // quoted as typed. For --dt, 1e-60 is positive but too small for a float and is refused. A bad
    // --dt value is reported ahead of the missing mode, which shows up only once the value is
    // valid, as with 0.02.
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"--bogus"}, "unknown option '--bogus'"},
        {{"-x"}, "unexpected argument '-x'"},
        {{"game"}, "unexpected argument 'game'"},
        {{"--frames"}, "--frames needs a value N"},
        {{"--screenshot", "--offscreen"}, "--screenshot needs a value PATH"},
        {{"--data-dir", "--seed=3"}, "--data-dir needs a value DIR"},
        {{"--demo", "--help"}, "--demo needs a value NAME"},
        {{"--frames", "ten"}, "--frames needs a whole number, got 'ten'"},
        {{"--frames", "12abc"}, "--frames needs a whole number, got '12abc'"},
        {{"--frames", "0"}, "--frames must be between 1 and"},
        {{"--frames", "-3"}, "--frames must be between 1 and"},
        {{"--frames", "99999999999"}, "--frames must be between 1 and"},
        {{"--frames", "99999999999999999999"},
         "--frames must be between 1 and 2147483647, got 99999999999999999999"},
        {{"--seed", "-1"}, "--seed must be between 0 and"},
        {{"--seed", "4294967296"}, "--seed must be between 0 and"},
        {{"--dt", "0"}, "--dt must be above 0"},
        {{"--dt", "nan"}, "--dt needs a number, got 'nan'"},
        {{"--offscreen", "--dt", "1e9"}, "--dt must be above 0 and at most 1, got 1e9"},
        {{"--offscreen", "--dt", "1e999"}, "--dt must be above 0 and at most 1, got 1e999"},
        {{"--offscreen", "--dt", "1e-60"}, "--dt must be above 0 and at most 1, got 1e-60"},
        {{"--dt", "0.02"}, "--dt needs --headless or --offscreen"},
        {{"--dt", "0.1s"}, "--dt needs a number, got '0.1s'"},
        {{"--width", "8"}, "--width must be between 16 and 8192"},
        {{"--data-dir="}, "--data-dir needs a non-empty value"},
        {{"--headless=yes"}, "--headless takes no value"},
        {{"--headless", "--offscreen"}, "--headless and --offscreen exclude each other"},
        {{"--headless", "--screenshot", "a.png"}, "screenshots need rendering"},
        {{"--headless", "--screenshot-every", "5"}, "screenshots need rendering"},
        {{"--screenshot-dir", "shots"}, "--screenshot-dir needs --screenshot-every"},
        {{"--shoes", "2"}, "--shoes needs --autoplay"},
        {{"--autoplay", "--shoes", "0"}, "--shoes must be between 1 and"},
    };
    for (const auto& [arguments, message] : cases)
    {
        const auto r = Parse(arguments);
        // front() needs a non-empty list, so a row without arguments cannot be added to the table.
        EXPECT_EQ(r.outcome, CommandLine::Outcome::Error) << arguments.front();
        // Only a fragment is compared, which lets most range rows leave out the upper limit.
        EXPECT_NE(r.error.find(message), std::string::npos) << "got: " << r.error;
    }
}

} // namespace
