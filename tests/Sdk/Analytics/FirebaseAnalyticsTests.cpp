/*
 * Checks which analytics events are accepted and what is recorded for them. The table calls
 * Validate directly, whose result is empty for a valid event and holds a value for a refused one.
 * The second test goes through LogEvent and reads the JSON lines back from the fixture's folder.
 */
#include "Sdk/Analytics/FirebaseAnalytics.h"
#include "Sdk/SdkFixture.h"

#include <gtest/gtest.h>

namespace
{
using Sdk::Analytics::FirebaseAnalytics;
using Sdk::Analytics::FirebaseParameter;

// Names them p0, p1 and so on, so that the count is the only thing that can be wrong with them.
std::vector<FirebaseParameter> Parameters(std::size_t count)
{
    std::vector<FirebaseParameter> parameters;
    for (std::size_t i = 0; i < count; ++i)
        parameters.push_back({"p" + std::to_string(i), std::int64_t(1)});
    return parameters;
}

TEST(FirebaseAnalytics, ValidatesLikeTheService)
{
    struct Case
    {
        std::string name;
        std::vector<FirebaseParameter> parameters;
        bool valid;
    };
    // Forty characters is the longest name that passes; the case with one more letter is refused,
    // as are 26 parameters.
    const std::string forty(40, 'a');
    const std::vector<Case> cases = {
        {"bi_install", {}, true},
        {"ad_rewarded_fail", {{"fail_reason", std::string(100, 'x')}}, true},
        {forty, Parameters(25), true},
        {"", {}, false},
        {forty + "a", {}, false},
        {"1event", {}, false},
        {"_event", {}, false},
        {"ad-rewarded_fail", {}, false},
        {"event", Parameters(26), false},
        {"event", {{"fail_reason", std::string(101, 'x')}}, false},
        // Characters, not bytes: 100 two-byte letters are fine.
        {"event",
         {{"country",
           []
           {
               std::string text;
               for (int i = 0; i < 100; ++i)
                   text += "\xC3\xA4";
               return text;
           }()}},
         true},
        {"event", {{"bad-name", std::int64_t(1)}}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(!FirebaseAnalytics::Validate(c.name, c.parameters).has_value(), c.valid) << c.name;
}

TEST(FirebaseAnalytics, RecordsAcceptedEventsAndRejectionsAsSuch)
{
    SdkTests::SdkFixture fixture;
    FirebaseAnalytics analytics;
    analytics.LogEvent("ad_rewarded_show",
                       {{"placement", std::string("victory_screen")}, {"event_timestamp", std::int64_t(7)}});
    analytics.LogEvent("ad-rewarded_show", {});
    // A refused event leaves a line too, with its name under "rejected", so two calls give two
    // lines.
    const auto lines = fixture.Recorded("firebase");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["name"], "ad_rewarded_show");
    // The lines are parsed as ordered_json, so this text comparison also checks the order of the
    // parameters.
    EXPECT_EQ(lines[0]["params"].dump(), R"({"placement":"victory_screen","event_timestamp":7})");
    EXPECT_EQ(lines[1]["rejected"], "ad-rewarded_show");
    EXPECT_TRUE(lines[1].contains("reason"));
}

} // namespace
