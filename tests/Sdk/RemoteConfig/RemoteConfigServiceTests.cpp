/*
 * Follows remote values from their JSON text through fetching and activation to the copy that a
 * later service object reads. The fixture offers a loopback server for the answers, a log capture
 * for the reports and a fresh data folder for the stored values. The service tests choose their
 * settings, run Fetch to completion, and then look at what Activate made visible.
 */
#include "Sdk/RemoteConfig/RemoteConfigService.h"
#include "Sdk/SdkFixture.h"
#include "Support/LogCapture.h"
#include "Support/LoopbackServer.h"
#include "Support/StepUntil.h"

#include <gtest/gtest.h>

namespace
{
using namespace Sdk::RemoteConfig;

TEST(RemoteValues, ReadsEveryValueAsText)
{
    // Scalars keep their JSON spelling, a nested object becomes compact JSON text, and the null
    // entry is left out of the map.
    const auto values = RemoteValues::Parse(
        R"({"s": "1.2", "b": false, "i": 30, "d": 0.5, "list": {"value": ["main_screen"]}, "gone": null})");
    const RemoteValueMap expected = {
        {"s", "1.2"}, {"b", "false"}, {"i", "30"}, {"d", "0.5"}, {"list", R"({"value":["main_screen"]})"}};
    EXPECT_EQ(values, expected);
}

TEST(RemoteValues, RefusesWhatIsNotAFlatKeyValueObject)
{
    std::string deep;
    for (int i = 0; i < 200; ++i)
        deep += "[";
    // Covers empty text, top levels that are no object, a cut-off object, an empty key, 200 opened
    // brackets and a key one character too long; each must throw instead of giving a partial map.
    for (const std::string& text :
         std::vector<std::string>{"", "[1]", "\"text\"", "{\"a\": 1", "{\"\": 1}", "{\"a\": " + deep + "}",
                                  "{\"" + std::string(RemoteValues::MaxKeyLength + 1, 'k') + "\": 1}"})
        EXPECT_THROW(RemoteValues::Parse(text), std::runtime_error) << text;
}

TEST(ConfigValue, ReadsTextAsTheServiceDoes)
{
    EXPECT_EQ(ConfigValue("42").LongValue(), 42);
    // Fractions are cut off, not rounded; text without a number gives 0, and 1e300 stops at the
    // largest 64-bit value instead of overflowing.
    EXPECT_EQ(ConfigValue("3.9").LongValue(), 3);
    EXPECT_EQ(ConfigValue("lots").LongValue(), 0);
    EXPECT_EQ(ConfigValue("1e300").LongValue(), std::numeric_limits<std::int64_t>::max());
    EXPECT_DOUBLE_EQ(ConfigValue("0.25").DoubleValue(), 0.25);
    EXPECT_TRUE(ConfigValue("TRUE").BooleanValue());
    EXPECT_TRUE(ConfigValue("1").BooleanValue());
    EXPECT_FALSE(ConfigValue("false").BooleanValue());
    EXPECT_FALSE(ConfigValue("maybe").BooleanValue());
}

class RemoteConfigServiceTest : public testing::Test, protected SdkTests::SdkFixture
{
protected:
    // Turns the asynchronous fetch into a plain call by stepping the runtime until the task
    // completes, within StepUntil's 10 s of real time.
    FetchStatus Fetch(RemoteConfigService& service)
    {
        auto task = service.FetchAsync(std::chrono::seconds(0));
        EXPECT_TRUE(TestSupport::StepUntil(runtime_, [&] { return task.IsCompleted(); }));
        return task.GetResult();
    }

    RemoteConfigServiceSettings Address(const std::string& path, int timeoutMs = 5000)
    {
        RemoteConfigServiceSettings settings;
        // The server binds its port on construction, so this address is right even before Start().
        settings.address = server_.Url(path);
        settings.timeoutMs = timeoutMs;
        return settings;
    }

    TestSupport::LoopbackServer server_;
    TestSupport::LogCapture log_;
};

TEST_F(RemoteConfigServiceTest, FetchedValuesTakeEffectOnActivationAndSurviveARestart)
{
    server_.Server().Get("/values",
                         [](const httplib::Request&, httplib::Response& response) {
                             response.set_content(R"({"ad_inter_timeout": 45, "ad_rewarded_enabled": false})",
                                                  "application/json");
                         });
    server_.Start();
    RemoteConfigService service(Address("/values"));
    EXPECT_EQ(Fetch(service), FetchStatus::Success);
    // A successful fetch only holds the values ready. The first Activate makes them visible and
    // returns true; the second finds nothing new and returns false.
    EXPECT_FALSE(service.HasKey("ad_inter_timeout"));
    EXPECT_TRUE(service.Activate());
    EXPECT_EQ(service.GetValue("ad_inter_timeout").LongValue(), 45);
    EXPECT_FALSE(service.Activate());

    // This object has fetched nothing, so its values can only come from what the first one stored
    // in the shared data folder.
    RemoteConfigService restarted(Address("/values"));
    EXPECT_EQ(restarted.Keys(), (std::vector<std::string>{"ad_inter_timeout", "ad_rewarded_enabled"}));
    EXPECT_FALSE(restarted.GetValue("ad_rewarded_enabled").BooleanValue());
}

TEST_F(RemoteConfigServiceTest, ServerErrorsGarbageAndSlowAnswersFaultAndKeepTheValues)
{
    server_.Server().Get("/error",
                         [](const httplib::Request&, httplib::Response& response) { response.status = 500; });
    server_.Server().Get("/garbage", [](const httplib::Request&, httplib::Response& response)
                         { response.set_content("<html>not json", "text/html"); });
    server_.Server().Get("/slow",
                         [](const httplib::Request&, httplib::Response& response)
                         {
                             // Far longer than the 200 ms timeout of the slow service below, so
                             // the client gives up before the answer is sent.
                             std::this_thread::sleep_for(std::chrono::milliseconds(1500));
                             response.set_content("{}", "application/json");
                         });
    server_.Start();

    RemoteConfigService error(Address("/error"));
    EXPECT_EQ(Fetch(error), FetchStatus::Faulted);
    EXPECT_TRUE(log_.Contains("answered 500 Internal Server Error"));

    RemoteConfigService garbage(Address("/garbage"));
    EXPECT_EQ(Fetch(garbage), FetchStatus::Faulted);
    EXPECT_TRUE(log_.ContainsError("are refused"));

    RemoteConfigService slow(Address("/slow", 200));
    EXPECT_EQ(Fetch(slow), FetchStatus::Faulted);
    EXPECT_TRUE(log_.Contains("/slow failed"));
    // A failed fetch leaves nothing to activate.
    EXPECT_FALSE(slow.Activate());
}

TEST_F(RemoteConfigServiceTest, ALocalFileWinsOverTheAddressAndNothingConfiguredFetchesNothing)
{
    const auto file = folder_.Path() / "values.json";
    QuorvelCommonTests::WriteFile(file, R"({"ad_rewarded_enabled": false})");
    RemoteConfigServiceSettings settings;
    settings.localFile = file.string();
    // No server is started in this test; the fetch succeeds because the local file is used instead
    // of this address.
    settings.address = "http://127.0.0.1:9/never";
    RemoteConfigService local(settings);
    EXPECT_EQ(Fetch(local), FetchStatus::Success);
    local.Activate();
    EXPECT_EQ(local.GetValue("ad_rewarded_enabled").StringValue(), "false");

    RemoteConfigService none{RemoteConfigServiceSettings{}};
    EXPECT_EQ(Fetch(none), FetchStatus::Faulted);
}

TEST_F(RemoteConfigServiceTest, UnreadableActivatedValuesAreKeptAsideAndReported)
{
    // Written before the service is built, so the service meets it like a leftover of an earlier
    // run.
    QuorvelCommonTests::WriteFile(RemoteConfigService::ActivatedValuesPath(), "{broken");
    RemoteConfigService service{RemoteConfigServiceSettings{}};
    EXPECT_TRUE(service.Keys().empty());
    EXPECT_TRUE(log_.ContainsError("cannot be read"));
    auto aside = RemoteConfigService::ActivatedValuesPath();
    // += extends the file name itself, where /= would add a folder level.
    aside += ".corrupt";
    EXPECT_EQ(QuorvelCommonTests::ReadFile(aside), "{broken");
}

} // namespace
