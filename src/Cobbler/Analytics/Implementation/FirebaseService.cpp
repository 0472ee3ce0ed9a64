/*
 * Runs Firebase's dependency check and turns its result into a readiness flag and a notice to
 * subscribers. Init starts the check, whose callback posts to the main thread, where
 * OnDependencyStatus sets the flag. LogEvent passes events on without testing the flag, so callers
 * check IsFirebaseInitialized first.
 */
#include "Cobbler/Analytics/Implementation/FirebaseService.h"

#include "Engine/Async/MainThread.h"
#include "Engine/Core/Log.h"
#include "Sdk/Analytics/FirebaseApp.h"

namespace Analytics::Implementation
{

FirebaseService::FirebaseService(Sdk::Analytics::FirebaseApp& app,
                                 Sdk::Analytics::FirebaseAnalytics& analytics)
    : app_(app), analytics_(analytics), self_(std::make_shared<FirebaseService*>(this))
{
    onInitialize_.Add([] {});
}

FirebaseService::~FirebaseService() = default;

void FirebaseService::Init()
{
    // The callbacks hold a weak pointer, so a pending check does not keep the holder alive after
    // the service is destroyed.
    std::weak_ptr<FirebaseService*> self = self_;
    app_.CheckAndFixDependenciesAsync(
        [self](Sdk::Analytics::DependencyStatus status)
        {
            Engine::Async::MainThread::Post(
                [self, status]
                {
                    // Locking keeps only the holder of the pointer alive, not the service, so the
                    // service must be destroyed on the main thread for this test to hold.
                    if (const auto alive = self.lock())
                        (*alive)->OnDependencyStatus(status);
                });
        });
}

void FirebaseService::OnDependencyStatus(Sdk::Analytics::DependencyStatus status)
{
    const bool available = status == Sdk::Analytics::DependencyStatus::Available;
    SetIsFirebaseInitialized(available);
    if (!available)
        Engine::Log::Error("Could not resolve all Firebase dependencies: " +
                           Sdk::Analytics::ToString(status));
}

void FirebaseService::SetIsFirebaseInitialized(bool value)
{
    if (value == isFirebaseInitialized)
        return;
    // Set before the notice, because handlers such as FlushFirebaseEvents read the flag and would
    // do nothing if it were still false.
    isFirebaseInitialized = value;
    if (value)
        onInitialize_.Raise();
}

FirebaseService::Token FirebaseService::AddOnInitialize(std::function<void()> handler)
{
    // Passed as a copyable lvalue, so the local handler can still be called below.
    const Token token = onInitialize_.Add(handler);
    if (isFirebaseInitialized)
        handler();
    return token;
}

void FirebaseService::LogEvent(const std::string& eventName,
                               const std::vector<Sdk::Analytics::FirebaseParameter>& parameters)
{
    analytics_.LogEvent(eventName, parameters);
}

} // namespace Analytics::Implementation
