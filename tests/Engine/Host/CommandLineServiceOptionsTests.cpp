/*
 * Checks that the command-line parser stores the remote config and ad options, and that it refuses
 * values that are malformed or out of range.
 */
#include "Engine/Host/CommandLine.h"

#include <gtest/gtest.h>

namespace
{
using Engine::Host::CommandLine;

TEST(CommandLineServiceOptions, ParsesTheStandInOverrides)
{
    // Mixes both ways of writing a value, joined with an equals sign or as the next argument. A
    // fill rate of 0 is valid, although 0 is refused for the latency and the fail code.
    const auto r =
        CommandLine::Parse({"--headless", "--remote-config", "values.json", "--ad-fill-rate=0",
                            "--ad-latency", "2.5", "--ad-fail-code", "509", "--ad-test", "restart_screen"});
    ASSERT_EQ(r.outcome, CommandLine::Outcome::Run) << r.error;
    EXPECT_EQ(r.options.remoteConfigFile, "values.json");
    EXPECT_EQ(r.options.adFillRate, 0.0);
    EXPECT_EQ(r.options.adLatency, 2.5);
    EXPECT_EQ(r.options.adFailCode, 509);
    EXPECT_EQ(r.options.adTestPlacement, "restart_screen");
}

TEST(CommandLineServiceOptions, RefusesValuesOutOfRange)
{
    // Each inner list is a separate command line. 1.5 and -0.1 lie on either side of the accepted
    // fill rates, "half" is not a number, and the last entry has an empty value.
    for (const auto& arguments : std::vector<std::vector<std::string>>{{"--ad-fill-rate", "1.5"},
                                                                       {"--ad-fill-rate", "-0.1"},
                                                                       {"--ad-fill-rate", "half"},
                                                                       {"--ad-fail-code", "0"},
                                                                       {"--ad-latency", "0"},
                                                                       {"--remote-config="}})
        EXPECT_EQ(CommandLine::Parse(arguments).outcome, CommandLine::Outcome::Error) << arguments[0];
}

} // namespace
