#include "Sdk/Analytics/AppsFlyer.h"
#include "Sdk/SdkFixture.h"

#include <gtest/gtest.h>

TEST(AppsFlyer, DeviceIdStaysTheSameForTheInstallation)
{
    SdkTests::SdkFixture fixture;
    const std::string first = Sdk::Analytics::AppsFlyer().GetAppsFlyerId();
    EXPECT_FALSE(first.empty());
    EXPECT_EQ(Sdk::Analytics::AppsFlyer().GetAppsFlyerId(), first);

    // A mangled file is replaced by a new id rather than handed out.
    QuorvelCommonTests::WriteFile(fixture.folder_.Path() / "sdk" / "appsflyer-device-id", "{\"not\": 1}");
    const std::string fresh = Sdk::Analytics::AppsFlyer().GetAppsFlyerId();
    EXPECT_NE(fresh, first);
    EXPECT_EQ(fresh.find_first_not_of("0123456789-"), std::string::npos);
}
