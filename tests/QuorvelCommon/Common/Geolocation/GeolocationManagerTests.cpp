/*
 * Runs the IP lookup against a loopback HTTP server with canned answers, so no test depends on an
 * outside service. A path passed to Manager picks the answer, and Lookup starts the request and
 * steps the runtime until its task completes. The tests then compare the returned optional, the
 * manager's Country and CountryCode, and the captured log.
 */
#include "Engine/Core/Runtime.h"
#include "QuorvelCommon/Common/Geolocation/GeolocationManager.h"
#include "Support/LogCapture.h"
#include "Support/LoopbackServer.h"
#include "Support/StepUntil.h"

#include <gtest/gtest.h>

namespace
{
using namespace QuorvelCommon::Common::Geolocation;

class GeolocationManagerTest : public testing::Test
{
protected:
    // Handlers are registered before Start, so no request can arrive ahead of its route. The
    // routes cover a full answer, a 503, JSON cut off in the middle, valid JSON without country
    // fields, and an answer held back for 1.5 s.
    GeolocationManagerTest()
    {
        server_.Server().Get(
            "/de/json/",
            [](const httplib::Request&, httplib::Response& response)
            {
                response.set_content(
                    R"({"status":"success","country":"Germany","countryCode":"DE","city":"Berlin"})",
                    "application/json");
            });
        server_.Server().Get("/down/json/", [](const httplib::Request&, httplib::Response& response)
                             { response.status = 503; });
        server_.Server().Get("/bad/json/", [](const httplib::Request&, httplib::Response& response)
                             { response.set_content("{\"country\": ", "application/json"); });
        server_.Server().Get("/partial/json/", [](const httplib::Request&, httplib::Response& response)
                             { response.set_content(R"({"query":"203.0.113.7"})", "application/json"); });
        server_.Server().Get("/slow/json/",
                             [](const httplib::Request&, httplib::Response& response)
                             {
                                 std::this_thread::sleep_for(std::chrono::milliseconds(1500));
                                 response.set_content(R"({"country":"Germany","countryCode":"DE"})",
                                                      "application/json");
                             });
        server_.Start();
    }

    GeolocationManager Manager(const std::string& path, int timeoutMs = 5000)
    {
        return GeolocationManager(GeolocationSettings{server_.Url(path), timeoutMs});
    }

    // Checks the state between request and answer: both properties read "n/a" until the runtime is
    // stepped. The result is empty when the lookup failed.
    std::optional<GeoDataInternal> Lookup(GeolocationManager& manager)
    {
        auto task = manager.GetIpGeoData()->RequestGeoDataAsync();
        EXPECT_EQ(manager.Country(), "n/a");
        EXPECT_EQ(manager.CountryCode(), "n/a");
        EXPECT_TRUE(TestSupport::StepUntil(runtime_, [&] { return task.IsCompleted(); }));
        return task.GetResult();
    }

    // Members are destroyed in reverse order, so the server and the log capture go away while the
    // runtime still exists.
    Engine::Runtime runtime_;
    TestSupport::LoopbackServer server_;
    TestSupport::LogCapture log_;
};

// The code is empty before any request, "n/a" while one is pending and "DE" afterwards. An answer
// without country fields still counts as an answer; the country then reads "n/a" and the code goes
// back to empty. "/de/" and "/partial" reach their routes with or without the trailing slash.
TEST_F(GeolocationManagerTest, AnAnswerGivesCountryAndCode)
{
    auto manager = Manager("/de/");
    EXPECT_EQ(manager.Country(), "n/a");
    EXPECT_EQ(manager.CountryCode(), "");
    const auto answer = Lookup(manager);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->countryCode, "DE");
    EXPECT_EQ(manager.Country(), "Germany");
    EXPECT_EQ(manager.CountryCode(), "DE");

    auto partial = Manager("/partial");
    EXPECT_TRUE(Lookup(partial));
    EXPECT_EQ(partial.Country(), "n/a");
    EXPECT_EQ(partial.CountryCode(), "");
}

// After a failure both properties stay at "n/a", unlike the partial answer, which empties the
// code. The log gathers lines over all the cases, so each case compares against the count taken
// before it and must add exactly one line, at Info level. "/slow" gives up after 200 ms, well
// before the 1500 ms answer.
TEST_F(GeolocationManagerTest, FailuresLeaveNoAnswerAndAreLoggedAsPlainLines)
{
    struct Case
    {
        std::string path;
        int timeoutMs;
        std::string logged;
    };
    for (const Case& c : {Case{"/down", 5000, "Geolocation: Service Unavailable"},
                          Case{"/bad", 5000, "Geolocation: "}, Case{"/slow", 200, "timed out"}})
    {
        const std::size_t linesBefore = log_.Lines().size();
        auto manager = Manager(c.path, c.timeoutMs);
        EXPECT_FALSE(Lookup(manager)) << c.path;
        EXPECT_EQ(log_.Lines().size(), linesBefore + 1) << c.path;
        EXPECT_EQ(manager.Country(), "n/a");
        EXPECT_EQ(manager.CountryCode(), "n/a");
        EXPECT_TRUE(log_.Contains(c.logged)) << c.path;
    }
    for (const auto& line : log_.Lines())
        EXPECT_EQ(line.level, Engine::LogLevel::Info) << line.text;
}

// Plain http is accepted only for the loopback address, and the whole host must match:
// 127.0.0.1.example merely starts like it and is refused. A manager set up with a refused address
// still completes its task, with no answer and a log line.
TEST_F(GeolocationManagerTest, OnlyHttpsLeavesTheMachine)
{
    EXPECT_TRUE(GeolocationManager::IsAllowedAddress("https://geo.example/json/"));
    EXPECT_TRUE(GeolocationManager::IsAllowedAddress("http://127.0.0.1:8080/json/"));
    EXPECT_FALSE(GeolocationManager::IsAllowedAddress("http://geo.example/json/"));
    EXPECT_FALSE(GeolocationManager::IsAllowedAddress("http://127.0.0.1.example/json/"));
    EXPECT_FALSE(GeolocationManager::IsAllowedAddress("file:///etc/passwd"));

    GeolocationManager plain(GeolocationSettings{"http://geo.example", 1000});
    EXPECT_FALSE(Lookup(plain));
    EXPECT_TRUE(log_.Contains("must be https"));
}

} // namespace
