/*
 * Checks the support mail that the Android and desktop messengers compose from device, version,
 * region and advertising data. The fixture fixes those values and catches opened URLs, while a
 * recording bridge catches Android intents, so no mail application is started. A messenger has to
 * be initialised and the runtime stepped before its message can go out.
 */
#include "Cobbler/Core/SupportMessenger/AndroidSupportMessenger.h"
#include "Cobbler/Core/SupportMessenger/DesktopSupportMessenger.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/SystemInfo.h"
#include "QuorvelCommon/Common/Geolocation/GeolocationManager.h"

#include <gtest/gtest.h>

namespace
{
using namespace Core::Messaging;

// Records the intents the Android form starts; Intent's fields read as their names.
class RecordingBridge : public IAndroidIntentBridge
{
public:
    // The prefix shows that a constant was asked for through the bridge and not written into the
    // messenger as text.
    std::string IntentField(const std::string& name) override { return "Intent." + name; }
    void StartActivity(const AndroidIntent& intent) override { started.push_back(intent); }
    std::vector<AndroidIntent> started;
};

struct Fixture
{
    // Sets the process-wide values that the expected body spells out, so it must run before a
    // messenger gathers them.
    Fixture()
    {
        Engine::SystemInfo::SetDeviceModel("Pixel Test");
        Engine::SystemInfo::SetOperatingSystem("Linux 6.1");
        Engine::Application::SetVersion("1.4.2");
        Engine::Application::SetUrlOpener([this](const std::string& url) { opened.push_back(url); });
    }
    ~Fixture()
    {
        // The opener captures this fixture and must not stay installed after it.
        Engine::Application::SetUrlOpener(nullptr);
        Engine::Application::SetVersion(previousVersion);
    }
    // Until the lookup (refused: not https) and the identifier request have finished.
    void Settle()
    {
        for (int i = 0; i < 5; ++i)
            runtime.Step(1.0f / 60.0f);
    }

    // Members are initialised before the constructor's body runs, so this still holds the version
    // from before "1.4.2" is set.
    const std::string previousVersion = Engine::Application::Version();
    Engine::Runtime runtime;
    // The refused lookup yields no region, which gives the body its "Region: n/a" line without any
    // network traffic.
    QuorvelCommon::Common::Geolocation::GeolocationManager geolocation{{"http://geo.example", 1000}};
    SupportSettings settings{"Cobbler & Co", "help@example.com"};
    std::vector<std::string> opened;
};

constexpr const char* ExpectedBody =
    "\n\n\nDevice: Pixel Test\nAndroid version: Linux 6.1\nApp version: 1.4.2\n"
    "Region: n/a\nAdvertising ID: Platform doesn't support Advertising Identifiers\n";

TEST(SupportMessenger, AndroidSendsTheMailIntentWithTheBodyByteForByte)
{
    Fixture f;
    RecordingBridge bridge;
    AndroidSupportMessenger messenger(f.geolocation, f.settings, bridge);
    messenger.Initialize();
    // A contact request made before the initialisation has finished waits for it.
    auto mail = messenger.StartMessaging();
    // No frame has run yet, so the initialisation is still pending and the mail can't have gone
    // out.
    EXPECT_FALSE(mail.IsCompleted());
    f.Settle();
    ASSERT_TRUE(mail.IsCompleted());
    ASSERT_EQ(bridge.started.size(), 1u);
    const AndroidIntent& intent = bridge.started[0];
    EXPECT_EQ(intent.action, "Intent.ACTION_SENDTO");
    // The data holds only the scheme; address, subject and text travel as extras.
    EXPECT_EQ(intent.data, "mailto:");
    EXPECT_EQ(intent.arrayExtras.at("Intent.EXTRA_EMAIL"), std::vector<std::string>{"help@example.com"});
    // Extras are not part of a URL, so the ampersand stays as it is; in the desktop form it
    // becomes %26.
    EXPECT_EQ(intent.stringExtras.at("Intent.EXTRA_SUBJECT"), "Cobbler & Co");
    EXPECT_EQ(intent.stringExtras.at("Intent.EXTRA_TEXT"), ExpectedBody);
}

TEST(SupportMessenger, DesktopOpensTheMailtoFormWithSpacesAsPercent20)
{
    Fixture f;
    DesktopSupportMessenger messenger(f.geolocation, f.settings);
    messenger.Initialize();
    f.Settle();
    // Everything was gathered during Settle(), so the request completes within the call, with no
    // further frame.
    auto mail = messenger.StartMessaging();
    ASSERT_TRUE(mail.IsCompleted());
    ASSERT_EQ(f.opened.size(), 1u);
    // The subject's & must be %26, or it would end the subject field early. Line breaks become %0A
    // and the apostrophe %27. Some literals break in the middle of an escape; the compiler joins
    // them, so "%" and "20" read as %20.
    EXPECT_EQ(f.opened[0], "mailto:help@example.com?subject=Cobbler%20%26%20Co&body=%0A%0A%0ADevice%3A%"
                           "20Pixel%20Test%0AOS%20version%3A"
                           "%20Linux%206.1%0AApp%20version%3A%201.4.2%0ARegion%3A%20n%2Fa%0AAdvertising%20ID%"
                           "3A%20Platform%20doesn%27t"
                           "%20support%20Advertising%20Identifiers%0A");
}
} // namespace
