/*
 * Configures and starts the AppsFlyer SDK in a single Init call, from identifiers copied out of
 * the service keys.
 */
#include "Cobbler/Analytics/Implementation/AppsFlyerAnalyticsNetwork.h"

#include "Cobbler/Core/ServiceKeys.h"
#include "Sdk/Analytics/AppsFlyer.h"

namespace Analytics::Implementation
{

AppsFlyerAnalyticsNetwork::AppsFlyerAnalyticsNetwork(const Core::ServiceKeys& keys,
                                                     Sdk::Analytics::AppsFlyer& appsFlyer)
    : APPS_FLYER_API_KEY(keys.appsFlyerDevKey), IOS_APPLE_ID(keys.iosAppleId),
      ANDROID_PACKAGE_NAME(keys.androidPackageName), appsFlyer_(appsFlyer)
{
}

void AppsFlyerAnalyticsNetwork::Init()
{
    appsFlyer_.SetDevKey(APPS_FLYER_API_KEY);
#ifdef NDEBUG
    // Debug mode follows the build: off where NDEBUG is defined, on otherwise.
    appsFlyer_.SetIsDebug(false);
#else
    appsFlyer_.SetIsDebug(true);
#endif
    appsFlyer_.SetAppId(ANDROID_PACKAGE_NAME);
    appsFlyer_.InitSdk(APPS_FLYER_API_KEY, CallbackObjectName);
    // Starting comes last, once the key, debug flag, app id and callback object name have been
    // handed over.
    appsFlyer_.StartSdk();
}

} // namespace Analytics::Implementation
