/*
 * Follows an event from GameAnalytics through AnalyticsService to the networks, checking which
 * parameters are added, in what order, and who receives them. Two recording networks stand at the
 * end of the path, and the clock of the shared parameter provider is fixed at 1500 milliseconds so
 * that timestamps can be compared exactly. The install event also depends on stepped time and on
 * saved data, so its test steps the runtime and reloads the data from the same folder.
 */
#include "Cobbler/Analytics/AnalyticsService.h"
#include "Cobbler/Analytics/CommonParametersProvider.h"
#include "Cobbler/Analytics/DateTimeExtensions.h"
#include "Cobbler/Analytics/GameAnalytics.h"
#include "Cobbler/Analytics/RecordingNetwork.h"
#include "Cobbler/Core/Data/AnalyticsData.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Runtime.h"
#include "QuorvelCommon/SaveSystem/DataContainer.h"
#include "QuorvelCommon/TempFolder.h"
#include "Sdk/Analytics/AppsFlyer.h"
#include "Support/LogCapture.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace
{
using namespace Analytics;
using CobblerTests::RecordingNetwork;
using QuorvelCommon::SaveSystem::DataContainer;

// Gives the moment `millis` after the epoch, so 1500 means one and a half seconds.
std::chrono::system_clock::time_point At(std::int64_t millis)
{
    return std::chrono::system_clock::time_point(std::chrono::milliseconds(millis));
}

std::vector<std::string> Names(const EventParameters& parameters)
{
    std::vector<std::string> names;
    for (const auto& [name, value] : parameters)
        names.push_back(name);
    return names;
}

// Placed ahead of a recording network to show what an exception does to the rest of the list.
class ThrowingNetwork : public IAnalyticsNetwork
{
public:
    void Init() override {}
    void Track(const std::string&, EventParameters*) override { throw std::runtime_error("network down"); }
};

class AnalyticsServiceTest : public testing::Test
{
protected:
    AnalyticsServiceTest()
    {
        common_.SetClock([] { return At(1500); });
        // The data path is static state, so the old one is kept here and put back by the
        // destructor.
        previousPath_ = Engine::Application::PersistentDataPath();
        Engine::Application::SetPersistentDataPath(folder_.Path().string());
    }
    ~AnalyticsServiceTest() override { Engine::Application::SetPersistentDataPath(previousPath_); }

    Engine::Runtime runtime_;
    QuorvelCommonTests::TempFolder folder_;
    std::string previousPath_;
    CommonParametersProvider common_;
    std::shared_ptr<RecordingNetwork> first_ = std::make_shared<RecordingNetwork>();
    std::shared_ptr<RecordingNetwork> second_ = std::make_shared<RecordingNetwork>();
    // Declared last because it is built from the two networks and common_.
    AnalyticsService service_{{first_, second_}, common_};
};

TEST(DateTimeExtensions, MillisecondsSinceTheEpochWithTheFractionCut)
{
    EXPECT_EQ(DateTimeExtensions::NowUnixWithMillis(At(1500)), 1500);
    // 1999 microseconds are 1.999 milliseconds, which are cut to 1 and not rounded to 2.
    EXPECT_EQ(DateTimeExtensions::NowUnixWithMillis(At(0) + std::chrono::microseconds(1999)), 1);
}

TEST_F(AnalyticsServiceTest, AdEventsCarryPlacementFirstThenExtrasThenTheServiceTimestamp)
{
    DataContainer data(folder_.Path());
    Sdk::Analytics::AppsFlyer appsFlyer;
    GameAnalytics game(service_, data, appsFlyer);
    // The timestamp 42 stands between two other extras, so the test can tell replacing it in place
    // from removing it and adding a new one at the end.
    const EventParameters extra{
        {"fail_reason", std::string("509 : none")}, {"event_timestamp", std::int64_t(42)}, {"attempt", 2}};
    game.TrackAdAnalytics("ad-rewarded_fail", "victory_screen", &extra);

    ASSERT_EQ(first_->events.size(), 1u);
    // A reference into the recorded events, so it is used up before the next tracked event is
    // added to them.
    const auto& sent = first_->events[0].parameters;
    // The caller's timestamp is replaced where it stands.
    EXPECT_EQ(Names(sent),
              (std::vector<std::string>{"placement", "fail_reason", "event_timestamp", "attempt"}));
    EXPECT_EQ(std::get<std::int64_t>(*sent.Find("event_timestamp")), 1500);
    EXPECT_EQ(second_->events[0].parameters, sent);

    game.TrackAdAnalytics("ad-interstitial_show", "main_screen");
    EXPECT_EQ(Names(first_->events[1].parameters),
              (std::vector<std::string>{"placement", "event_timestamp"}));
}

TEST_F(AnalyticsServiceTest, NoParametersBecomeTheCommonOnesAndANetworkErrorReachesTheCaller)
{
    service_.Init();
    EXPECT_EQ(first_->inits + second_->inits, 2);
    service_.Track("bi_install", nullptr);
    EXPECT_EQ(Names(second_->events[0].parameters), (std::vector<std::string>{"event_timestamp"}));

    auto after = std::make_shared<RecordingNetwork>();
    AnalyticsService failing({std::make_shared<ThrowingNetwork>(), after}, common_);
    // Networks are called in list order and the exception is not caught, so the one after the
    // failing network gets nothing.
    EXPECT_THROW(failing.Track("bi_install", nullptr), std::runtime_error);
    EXPECT_TRUE(after->events.empty());
}

TEST_F(AnalyticsServiceTest, DebugLogEventSpellsEveryParameter)
{
    TestSupport::LogCapture log;
    const EventParameters parameters{{"placement", std::string("main_screen")}, {"ok", true}, {"ratio", 0.5}};
    AnalyticsService::DebugLogEvent("ad-interstitial_show", &parameters);
    AnalyticsService::DebugLogEvent("bi_install", nullptr);
    ASSERT_EQ(log.Lines().size(), 2u);
    // Each parameter is written as "name : value ;", with a boolean spelt True.
    EXPECT_EQ(
        log.Lines()[0].text,
        "DEBUG_ANALYTICS_LOG: ad-interstitial_show : placement : main_screen ;ok : True ;ratio : 0.5 ;");
    // Without parameters only the prefix is logged, and even the event name is left out.
    EXPECT_EQ(log.Lines()[1].text, "DEBUG_ANALYTICS_LOG: ");
}

TEST_F(AnalyticsServiceTest, InstallIsSentOnceThreeSecondsAfterStartAndNotAgainAfterASavedRestart)
{
    Sdk::Analytics::AppsFlyer appsFlyer;
    std::int64_t installTime = 0;
    {
        DataContainer data(folder_.Path());
        data.RegisterSaveable(std::make_unique<Core::Data::AnalyticsData>());
        GameAnalytics game(service_, data, appsFlyer);
        game.TrackInstall();
        // 29 steps of 0.1 make 2.9 seconds, just short of the three second delay; the 0.15 step
        // after them brings it to 3.05.
        for (int frame = 0; frame < 29; ++frame)
            runtime_.Step(0.1f);
        EXPECT_TRUE(first_->events.empty());
        runtime_.Step(0.15f);
        ASSERT_EQ(first_->Names(), (std::vector<std::string>{"bi_install"}));
        EXPECT_EQ(std::get<std::string>(*first_->events[0].parameters.Find("appsflyer_device_id")),
                  appsFlyer.GetAppsFlyerId());
        EXPECT_TRUE(data.GetData<Core::Data::AnalyticsData>().IsInstallTracked());
        installTime = data.GetData<Core::Data::AnalyticsData>().InstallTime();
        // Saved before the scope ends, because the next container knows only what it reads from
        // the folder.
        data.Save();
    }
    DataContainer restarted(folder_.Path());
    restarted.RegisterSaveable(std::make_unique<Core::Data::AnalyticsData>());
    EXPECT_EQ(restarted.GetData<Core::Data::AnalyticsData>().InstallTime(), installTime);
    GameAnalytics game(service_, restarted, appsFlyer);
    game.TrackInstall();
    // Four seconds are well past the delay, so an install event sent again would have shown up by
    // now. The count stays 1 because first_ still holds the event from before the restart.
    for (int frame = 0; frame < 40; ++frame)
        runtime_.Step(0.1f);
    EXPECT_EQ(first_->events.size(), 1u);
}

} // namespace
