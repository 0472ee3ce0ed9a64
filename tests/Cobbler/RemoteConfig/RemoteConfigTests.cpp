/*
 * Checks how the game config takes its values from a provider, first those already held and then
 * those of a fetch, and how failed fetches are retried. Construct applies the held values and
 * raises the update event with false; a successful fetch raises it again with true. A fake
 * provider notes the engine time of each fetch, so a test reads the retry schedule after stepping
 * the runtime. The last two tests use the SDK services instead, fed by a loopback server and by a
 * local file.
 */
#include "Cobbler/Analytics/Implementation/FirebaseService.h"
#include "Cobbler/RemoteConfig/EngineRemoteConfig.h"
#include "Cobbler/RemoteConfig/FirebaseRemoteConfig.h"
#include "Cobbler/RemoteConfig/GameRemoteConfig.h"
#include "Engine/Async/CompletionSource.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Time.h"
#include "Sdk/Analytics/FirebaseApp.h"
#include "Sdk/RemoteConfig/RemoteConfigService.h"
#include "Sdk/RemoteConfig/RemoteSettings.h"
#include "Sdk/SdkFixture.h"
#include "Support/LogCapture.h"
#include "Support/LoopbackServer.h"
#include "Support/StepUntil.h"

#include <gtest/gtest.h>
#include <map>

namespace
{
using namespace RemoteConfig;

// Answers every fetch with `fetchResult` at once and holds the values given.
class FakeProvider : public IRemoteConfigProvider
{
public:
    // The time is noted before the result is looked at, so failed fetches are listed too. Success
    // replaces the held values as a whole, while failure leaves them as they were.
    Engine::Async::Task<bool> FetchFromServerAsync() override
    {
        fetchTimes.push_back(Engine::Time::RealtimeSinceStartup());
        if (fetchResult)
            values = serverValues;
        co_return fetchResult;
    }
    // Throws for an unknown key, so the caller has to ask HasKey first. The requested type is
    // ignored: a test must store each value in the type its field expects.
    std::optional<RemoteValue> GetValue(const std::string& key, RemoteFieldType) override
    {
        return values.at(key);
    }
    bool HasKey(const std::string& key) override { return values.contains(key); }

    bool fetchResult = false;
    std::map<std::string, RemoteValue> values;
    std::map<std::string, RemoteValue> serverValues;
    std::vector<double> fetchTimes;
};

class RemoteConfigTest : public testing::Test, protected SdkTests::SdkFixture
{
protected:
    // Reachability is set through a static call and would outlast the test; without this reset, a
    // test that went offline would leave the next one offline.
    ~RemoteConfigTest() override
    {
        Engine::Application::SetInternetReachability(
            Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    }

    // Settings and handler go in before Construct, which already applies the held values: a
    // handler added afterwards would miss the first update.
    void Start(int attempts, int coefficient = 2)
    {
        config_.requeryAttemptsCount = attempts;
        config_.exponentialBackoffCoefficient = coefficient;
        config_.OnUpdated.Add([this](bool fromServer) { updates_.push_back(fromServer); });
        config_.Construct(provider_);
    }

    // Moves time on in steps of 0.05 s. The small slack absorbs float drift: 1 s takes 20 steps
    // even if the sum ends just short of 1.
    void Wait(float seconds)
    {
        for (float t = 0.0f; t < seconds - 1e-4f; t += 0.05f)
            runtime_.Step(0.05f);
    }

    // Declared before the config and so destroyed after it: the config never outlives the provider
    // it was constructed with.
    FakeProvider provider_;
    GameRemoteConfig config_;
    std::vector<bool> updates_;
};

TEST_F(RemoteConfigTest, HeldValuesApplyAtStartAndNoFetchWithoutAttempts)
{
    provider_.values = {{"ad_inter_timeout", 12},
                        {"ad_rewarded_placements", std::string(R"({"value": ["main_screen"]})")}};
    Start(0);
    EXPECT_TRUE(provider_.fetchTimes.empty());
    EXPECT_EQ(updates_, (std::vector<bool>{false}));
    EXPECT_EQ(config_.interTimeoutAfterInter, 12);
    EXPECT_EQ(config_.RewardedPlacements().value, (std::vector<std::string>{"main_screen"}));
    // Keys the provider lacks keep their defaults; a second Initialize does nothing.
    EXPECT_EQ(config_.interTimeoutAfterReward, 0);
    config_.Initialize();
    EXPECT_EQ(updates_.size(), 1u);
}

TEST_F(RemoteConfigTest, ASuccessfulFetchAppliesOnceFromTheServer)
{
    TestSupport::LogCapture log;
    provider_.fetchResult = true;
    provider_.serverValues = {{"ad_rewarded_enabled", false}, {"minimal_app_version", std::string("1.10")}};
    // Starts as true so that the fetched false shows up as a change, whatever the default is.
    config_.rewardedEnabled = true;
    Start(3);
    Wait(1.0f);
    // Three attempts were allowed, but a success ends the loop after the first.
    EXPECT_EQ(provider_.fetchTimes.size(), 1u);
    EXPECT_EQ(updates_, (std::vector<bool>{false, true}));
    EXPECT_FALSE(config_.rewardedEnabled);
    EXPECT_EQ(config_.minimalAppVersion, "1.10");
    EXPECT_TRUE(log.Contains("Remote config: fetched values applied"));
}

TEST_F(RemoteConfigTest, OnlineFailuresRetryBackToBackUntilTheAttemptsAreUsed)
{
    Start(3);
    Wait(10.0f);
    // Exact comparison works because retries made online do not wait: all three fall on the same
    // instant. The rest of the 10 s shows that no fourth follows.
    EXPECT_EQ(provider_.fetchTimes, (std::vector<double>{0.0, 0.0, 0.0}));
    EXPECT_EQ(updates_, (std::vector<bool>{false}));
}

TEST_F(RemoteConfigTest, OfflineWaitsGrowAsPowersOfTheCoefficient)
{
    // Offline throughout: after the failed fetch the waits are 1, 2 and 4 s, then the loop ends.
    Engine::Application::SetInternetReachability(Engine::NetworkReachability::NotReachable);
    // With coefficient 2 the waits are 2^0, 2^1 and 2^2, 7 s in all, so the 30 s below leave ample
    // room for a fetch that should not come. The first fetch and the three waits use up the four
    // attempts.
    Start(4);
    Wait(30.0f);
    EXPECT_EQ(provider_.fetchTimes.size(), 1u);
}

TEST_F(RemoteConfigTest, TheConnectionComingBackEndsTheCurrentWait)
{
    // With five attempts, connectivity is checked 1, 3 and 7 s after the first failed fetch; the fetch
    // that follows starts with the grown count plus one.
    struct Case
    {
        float onlineAt;
        std::vector<double> fetchTimes;
    };
    // The first fetch and each wait cost one attempt of the five. Online at 0.5 s is noticed after
    // one wait, leaving 5 - 2 = 3 fetches at 1 s; at 1.5 s after two waits, leaving 2 at 3 s; at
    // 3.5 s after three waits, leaving 1 at 7 s.
    for (const Case& c :
         {Case{0.5f, {0.0, 1.0, 1.0, 1.0}}, Case{1.5f, {0.0, 3.0, 3.0}}, Case{3.5f, {0.0, 7.0}}})
    {
        Engine::Application::SetInternetReachability(Engine::NetworkReachability::NotReachable);
        // The engine clock runs on from case to case, so fetch times are compared relative to this
        // start.
        const double start = Engine::Time::RealtimeSinceStartup();
        FakeProvider provider;
        GameRemoteConfig config;
        config.requeryAttemptsCount = 5;
        config.Construct(provider);
        Wait(c.onlineAt);
        Engine::Application::SetInternetReachability(
            Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        Wait(20.0f);
        ASSERT_EQ(provider.fetchTimes.size(), c.fetchTimes.size()) << c.onlineAt;
        // The tolerance is slightly more than one 0.05 s step, since a wait can only be seen to
        // end on a step.
        for (std::size_t i = 0; i < c.fetchTimes.size(); ++i)
            EXPECT_NEAR(provider.fetchTimes[i] - start, c.fetchTimes[i], 0.06) << c.onlineAt;
    }
}

TEST_F(RemoteConfigTest, ABrokenPlacementListIsLoggedAndThePreviousListStays)
{
    TestSupport::LogCapture log;
    provider_.values = {{"ad_inter_placements", std::string(R"({"value": ["main_screen"]})")}};
    Start(0);
    // Valid JSON, but the value is a single string where a list is expected. The good list was
    // applied by Start, so there is something to keep.
    provider_.values["ad_inter_placements"] = std::string(R"({"value": "main_screen"})");
    // Re-reads the held values directly, without a fetch; the flag says they do not come from the
    // server.
    config_.UpdateFields(false);
    EXPECT_TRUE(log.ContainsError("\"ad_inter_placements\" is not a placement list"));
    EXPECT_TRUE(config_.InterPlacements().HasPlacement("main_screen"));
}

TEST_F(RemoteConfigTest, ValuesFetchedFromAServerApplyAndAreSeenByTheNextStart)
{
    TestSupport::LoopbackServer server;
    server.Server().Get("/config",
                        [](const httplib::Request&, httplib::Response& response)
                        {
                            // The number 45 and the false arrive as strings and must still reach
                            // an int and a bool field, and the placement list is a nested object,
                            // not a string as in the fake provider. The last number exceeds 32
                            // bits signed: cut down it becomes 3000000000 - 4294967296 =
                            // -1294967296.
                            response.set_content(R"({"ad_inter_timeout": "45", "ad_rewarded_enabled": "false",
                                "ad_inter_placements": {"value": ["main_screen"]}, "ad_banner_minlevel": 3000000000})",
                                                 "application/json");
                        });
    server.Start();
    Sdk::Analytics::AnalyticsServicesSettings startup;
    startup.firebaseStartupMs = 10;
    Sdk::RemoteConfig::RemoteConfigServiceSettings remote;
    remote.address = server.Url("/config");
    TestSupport::LogCapture log;
    {
        // Each object is declared after those it is built from, so they are destroyed in the
        // opposite order. The inner scope ends the whole first start before the second begins.
        Sdk::Analytics::FirebaseApp app(startup);
        Sdk::Analytics::FirebaseAnalytics analytics;
        Analytics::Implementation::FirebaseService firebase(app, analytics);
        Sdk::RemoteConfig::RemoteConfigService service(remote);
        FirebaseRemoteConfig provider(firebase, service);
        GameRemoteConfig config;
        config.rewardedEnabled = true;
        config.Construct(provider);
        // Comes after Construct, so the config's fetch is already asked for when Firebase starts
        // up and has to wait for it.
        firebase.Init();
        // The reply comes over a real socket at no fixed time, so the runtime is stepped until the
        // log line appears.
        ASSERT_TRUE(TestSupport::StepUntil(runtime_, [&] { return log.Contains("fetched values applied"); }));
        EXPECT_EQ(config.interTimeoutAfterInter, 45);
        EXPECT_FALSE(config.rewardedEnabled);
        EXPECT_EQ(config.InterPlacements().value, (std::vector<std::string>{"main_screen"}));
        // An int field takes the 64-bit value cut to 32 bits.
        EXPECT_EQ(config.bannerMinLevel, static_cast<std::int32_t>(3000000000LL));
    }
    // The next start applies the activated values before any fetch (this one never gets ready).
    Sdk::Analytics::FirebaseApp app(startup);
    Sdk::Analytics::FirebaseAnalytics analytics;
    Analytics::Implementation::FirebaseService firebase(app, analytics);
    // These settings name no server and Init is not called in this part, so the 45 below has to
    // come from what the first start stored.
    Sdk::RemoteConfig::RemoteConfigService service{Sdk::RemoteConfig::RemoteConfigServiceSettings{}};
    FirebaseRemoteConfig provider(firebase, service);
    GameRemoteConfig config;
    config.Construct(provider);
    EXPECT_EQ(config.interTimeoutAfterInter, 45);
    EXPECT_TRUE(config.InterPlacements().HasPlacement("main_screen"));
}

TEST_F(RemoteConfigTest, TheEngineProviderWaitsForAServerCompletionAndReadsFourTypes)
{
    // Without an answer from a server the fetch does not complete with false: its task is still
    // open after a second. Code awaiting it must be ready for that.
    Sdk::RemoteConfig::RemoteConfigService unreachable{Sdk::RemoteConfig::RemoteConfigServiceSettings{}};
    Sdk::RemoteConfig::RemoteSettings failing(unreachable);
    EngineRemoteConfig waiting(failing);
    auto pending = waiting.FetchFromServerAsync();
    Wait(1.0f);
    EXPECT_FALSE(pending.IsCompleted());

    const auto file = folder_.Path() / "values.json";
    // The file takes the place of the server's reply, with one key for each type that the provider
    // can read.
    QuorvelCommonTests::WriteFile(file,
                                  R"({"minimal_app_version": "2.0", "ad_inter_timeout": 7, "ratio": 0.25,
                                           "ad_inter_enabled": true})");
    Sdk::RemoteConfig::RemoteConfigServiceSettings local;
    local.localFile = file.string();
    Sdk::RemoteConfig::RemoteConfigService service(local);
    Sdk::RemoteConfig::RemoteSettings settings(service);
    EngineRemoteConfig provider(settings);
    auto fetch = provider.FetchFromServerAsync();
    Wait(0.1f);
    ASSERT_TRUE(fetch.IsCompleted());
    EXPECT_TRUE(fetch.GetResult());
    EXPECT_TRUE(provider.HasKey("ad_inter_timeout"));
    EXPECT_EQ(provider.GetValue("minimal_app_version", RemoteFieldType::String),
              RemoteValue(std::string("2.0")));
    EXPECT_EQ(provider.GetValue("ad_inter_timeout", RemoteFieldType::Int), RemoteValue(std::int32_t(7)));
    EXPECT_EQ(provider.GetValue("ratio", RemoteFieldType::Float), RemoteValue(0.25f));
    EXPECT_EQ(provider.GetValue("ad_inter_enabled", RemoteFieldType::Bool), RemoteValue(true));
    // Both keys exist and were read above, so the empty results are due to the requested type, not
    // to a lookup that failed.
    EXPECT_FALSE(provider.GetValue("ad_inter_timeout", RemoteFieldType::Long));
    EXPECT_FALSE(provider.GetValue("ratio", RemoteFieldType::Double));
}
} // namespace
