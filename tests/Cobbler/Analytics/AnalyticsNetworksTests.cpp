/*
 * Checks how each analytics network starts, holds events and converts them for its service.
 * Firebase and Facebook keep events in the shared buffer_ until their start-up succeeds and then
 * send them, while the Amplitude and AppMetrica networks are built without a buffer. Tests call
 * Init, Track some events, step the runtime until start-up has finished or failed, and compare
 * what Recorded returns for a service with what is left in the buffer. Failures are recognised by
 * their lines in log_.
 */
#include "Cobbler/Analytics/EventBuffer.h"
#include "Cobbler/Analytics/EventFlusher.h"
#include "Cobbler/Analytics/Implementation/AmplitudeAnalyticsNetwork.h"
#include "Cobbler/Analytics/Implementation/AppMetricaAnalyticsNetwork.h"
#include "Cobbler/Analytics/Implementation/FacebookAnalyticsNetwork.h"
#include "Cobbler/Analytics/Implementation/FirebaseAnalyticsNetwork.h"
#include "Cobbler/Analytics/Implementation/FirebaseService.h"
#include "Cobbler/Core/ServiceKeys.h"
#include "Engine/Core/SceneObject.h"
#include "Sdk/Analytics/Amplitude.h"
#include "Sdk/Analytics/AppMetrica.h"
#include "Sdk/Analytics/Facebook.h"
#include "Sdk/Analytics/FirebaseApp.h"
#include "Sdk/SdkFixture.h"
#include "Support/LogCapture.h"
#include "Support/StepUntil.h"

#include <gtest/gtest.h>

namespace
{
using namespace Analytics;
using namespace Analytics::Implementation;

// A test that needs a failing or slower start-up edits settings_ first and then builds the SDK
// objects from it.
class AnalyticsNetworksTest : public testing::Test, protected SdkTests::SdkFixture
{
protected:
    AnalyticsNetworksTest()
    {
        keys_.amplitudeApiKeyAndroid = "00000000-0000-4000-8000-000000000002";
        keys_.appMetricaApiKey = "00000000-0000-4000-8000-000000000003";
        settings_.firebaseStartupMs = 20;
        broadcaster_ = &Engine::SceneObject::Create("Broadcaster")
                            ->AddComponent<Core::Controllers::MonoEventsBroadcaster>();
    }

    // Collects `member` from the service's recorded lines in order, passing over lines that lack
    // it, so records of another kind do not disturb the comparison.
    std::vector<std::string> Names(const std::string& service, const char* member)
    {
        std::vector<std::string> names;
        for (const auto& line : Recorded(service))
            if (line.contains(member))
                names.push_back(line[member].get<std::string>());
        return names;
    }

    TestSupport::LogCapture log_;
    Core::ServiceKeys keys_;
    Sdk::Analytics::AnalyticsServicesSettings settings_;
    Core::Controllers::MonoEventsBroadcaster* broadcaster_ = nullptr;
    EventBuffer buffer_;
    EventFlusher flusher_;
};

// The Firebase platform's start-up, its service and the adapter, started.
struct Firebase
{
    // Members are built in the order they are declared: app and analytics come first because
    // service takes both, and network comes last because it takes service.
    Firebase(const Sdk::Analytics::AnalyticsServicesSettings& settings, EventBuffer& buffer,
             EventFlusher& flusher)
        : app(settings), service(app, analytics), network(buffer, service, flusher)
    {
        network.Init();
        service.Init();
    }

    Sdk::Analytics::FirebaseApp app;
    Sdk::Analytics::FirebaseAnalytics analytics;
    FirebaseService service;
    FirebaseAnalyticsNetwork network;
};

TEST_F(AnalyticsNetworksTest, FirebaseHoldsEventsUntilTheWorkerThreadReportsReadinessThenSendsThemInOrder)
{
    Firebase firebase(settings_, buffer_, flusher_);
    auto& service = firebase.service;
    auto& network = firebase.network;

    EventParameters first{{"placement", std::string("main_screen")}, {"event_timestamp", std::int64_t(1)}};
    EventParameters second{
        {"placement", std::string("victory_screen")}, {"flag", true}, {"count", 3}, {"ratio", 0.5f}};
    network.Track("ad-interstitial_start", &first);
    network.Track("ad-rewarded_show", &second);
    // Both events wait in the buffer, since the runtime has not been stepped since start-up began.
    EXPECT_EQ(buffer_.Buffer().size(), 2u);
    EXPECT_TRUE(Recorded("firebase").empty());

    // Readiness comes from another thread, so the number of frames it takes is not fixed and the
    // test steps until the flag is set.
    ASSERT_TRUE(TestSupport::StepUntil(runtime_, [&] { return service.IsFirebaseInitialized(); }));
    EventParameters third{{"placement", std::string("restart_screen")}};
    // Tracked after readiness, so finding it last below shows that the held events were sent ahead
    // of it.
    network.Track("ad-rewarded_start", &third);

    // Hyphens in event names become underscores for Firebase: "ad-rewarded_show" arrives as
    // "ad_rewarded_show".
    EXPECT_EQ(Names("firebase", "name"),
              (std::vector<std::string>{"ad_interstitial_start", "ad_rewarded_show", "ad_rewarded_start"}));
    // The boolean is dropped, integers widen, floats become doubles.
    EXPECT_EQ(Recorded("firebase")[1]["params"].dump(),
              R"({"placement":"victory_screen","count":3,"ratio":0.5})");
    EXPECT_TRUE(buffer_.Buffer().empty());
}

TEST_F(AnalyticsNetworksTest, OnInitializeRunsALateSubscriberAtOnceAndASecondTrueRaisesNothing)
{
    Sdk::Analytics::FirebaseApp app(settings_);
    Sdk::Analytics::FirebaseAnalytics analytics;
    FirebaseService service(app, analytics);
    int early = 0;
    int late = 0;
    service.AddOnInitialize([&] { ++early; });
    service.SetIsFirebaseInitialized(true);
    service.SetIsFirebaseInitialized(true);
    // The service is already initialised, so this callback has to run inside the call; no later
    // signal would reach it.
    service.AddOnInitialize([&] { ++late; });
    EXPECT_EQ(early, 1);
    EXPECT_EQ(late, 1);
}

TEST_F(AnalyticsNetworksTest, UnavailableDependenciesAreLoggedAndFirebaseKeepsBuffering)
{
    // Set before Firebase is built from the settings, so the whole start-up sees the missing
    // dependency.
    settings_.firebaseDependencyStatus = "UnavailableMissing";
    Firebase firebase(settings_, buffer_, flusher_);
    auto& service = firebase.service;
    auto& network = firebase.network;
    // Waiting for the error line proves that start-up has ended in failure, so the event tracked
    // next is not merely early.
    ASSERT_TRUE(TestSupport::StepUntil(
        runtime_, [&]
        { return log_.ContainsError("Could not resolve all Firebase dependencies: UnavailableMissing"); }));
    network.Track("bi_install", nullptr);
    EXPECT_FALSE(service.IsFirebaseInitialized());
    EXPECT_EQ(buffer_.Buffer().size(), 1u);
}

TEST_F(AnalyticsNetworksTest, BooleansReachEveryServiceButFirebaseUnchanged)
{
    Sdk::Analytics::Amplitude amplitude;
    Sdk::Analytics::AppMetrica appMetrica;
    Sdk::Analytics::Facebook facebook(settings_);
    AmplitudeAnalyticsNetwork amplitudeNetwork(keys_, amplitude);
    AppMetricaAnalyticsNetwork appMetricaNetwork(keys_, appMetrica);
    FacebookAnalyticsNetwork facebookNetwork(buffer_, flusher_, *broadcaster_, facebook);
    amplitudeNetwork.Init();
    appMetricaNetwork.Init();
    facebookNetwork.Init();

    EventParameters parameters{{"placement", std::string("main_screen")}, {"flag", true}};
    amplitudeNetwork.Track("ad-interstitial_show", &parameters);
    appMetricaNetwork.Track("ad-interstitial_show", &parameters);
    // Held until the initialisation completes in the next frame, then flushed.
    facebookNetwork.Track("ad-interstitial_show", &parameters);
    runtime_.Step(0.02f);

    // Unlike Firebase, these services receive the event name with its hyphen.
    EXPECT_EQ(Recorded("amplitude").back()["event_type"], "ad-interstitial_show");
    EXPECT_EQ(Recorded("amplitude").back()["event_properties"]["flag"], true);
    EXPECT_EQ(Recorded("appmetrica").back()["params"]["flag"], true);
    EXPECT_EQ(Recorded("facebook").back()["_eventName"], "ad-interstitial_show");
    EXPECT_EQ(Recorded("facebook").back()["params"]["flag"], true);
    // The conversion is called directly, without a running Firebase: two parameters go in and only
    // "placement" comes out, because the boolean is left out.
    const auto firebase = FirebaseAnalyticsNetwork::ToFirebaseParameters(parameters);
    ASSERT_EQ(firebase.size(), 1u);
    EXPECT_EQ(firebase[0].name, "placement");
}

TEST_F(AnalyticsNetworksTest, AFailingFacebookStartIsLoggedAndEveryResumeTriesAgain)
{
    settings_.facebookInitFails = true;
    Sdk::Analytics::Facebook facebook(settings_);
    FacebookAnalyticsNetwork network(buffer_, flusher_, *broadcaster_, facebook);
    network.Init();
    network.Track("bi_install", nullptr);
    runtime_.Step(0.02f);
    EXPECT_TRUE(log_.ContainsError("Failed initialize fb sdk"));
    // A failed start must not lose the event; it stays buffered for a later attempt.
    EXPECT_EQ(buffer_.Buffer().size(), 1u);

    // Only the resume starts a new attempt. One failure from Init and one from the resume make the
    // two counted below; a try on the pause as well would make three.
    broadcaster_->ApplicationPause.Raise(true);
    runtime_.Step(0.02f);
    broadcaster_->ApplicationPause.Raise(false);
    runtime_.Step(0.02f);
    int failures = 0;
    // Each comparison adds 1 for a matching line and 0 otherwise.
    for (const auto& line : log_.Lines())
        failures += line.text == "Failed initialize fb sdk";
    EXPECT_EQ(failures, 2);
    EXPECT_TRUE(Recorded("facebook").empty());
}

} // namespace
