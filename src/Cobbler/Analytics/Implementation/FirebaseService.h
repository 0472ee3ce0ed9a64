#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Di/Ctor.h"
#include "Engine/Di/IInitializable.h"
#include "Sdk/Analytics/FirebaseAnalytics.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Sdk::Analytics
{
class FirebaseApp;
enum class DependencyStatus;
} // namespace Sdk::Analytics

namespace Analytics::Implementation
{

// Starts the Firebase platform (analytics and remote configuration) and announces when it is
// ready. The dependency check ends on a worker thread; its outcome is brought to the main thread
// before the readiness flag changes.
class FirebaseService : public Engine::Di::IInitializable
{
public:
    using Token = Engine::Event<>::Token;
    using Dependencies = Engine::Di::Ctor<Sdk::Analytics::FirebaseApp&, Sdk::Analytics::FirebaseAnalytics&>;
    FirebaseService(Sdk::Analytics::FirebaseApp& app, Sdk::Analytics::FirebaseAnalytics& analytics);
    ~FirebaseService() override;
    FirebaseService(const FirebaseService&) = delete;
    FirebaseService& operator=(const FirebaseService&) = delete;

    void Initialize() override { Init(); }
    void Init();

    bool IsFirebaseInitialized() const { return isFirebaseInitialized; }
    // Only a change counts; a change to true raises OnInitialize once.
    void SetIsFirebaseInitialized(bool value);

    // OnInitialize: a handler added once the service is ready also runs at once, so a late
    // subscriber never misses it.
    Token AddOnInitialize(std::function<void()> handler);
    template <class T> void AddOnInitialize(T* object, void (T::*method)())
    {
        onInitialize_.Add(object, method);
        if (isFirebaseInitialized)
            (object->*method)();
    }
    bool RemoveOnInitialize(Token token) { return onInitialize_.Remove(token); }
    template <class T> bool RemoveOnInitialize(T* object, void (T::*method)())
    {
        return onInitialize_.Remove(object, method);
    }

    void LogEvent(const std::string& eventName,
                  const std::vector<Sdk::Analytics::FirebaseParameter>& parameters);

private:
    void OnDependencyStatus(Sdk::Analytics::DependencyStatus status);

    Sdk::Analytics::FirebaseApp& app_;
    Sdk::Analytics::FirebaseAnalytics& analytics_;
    bool isFirebaseInitialized = false;
    Engine::Event<> onInitialize_;
    // Read by the worker thread's posted callback: a service gone by then is not touched.
    std::shared_ptr<FirebaseService*> self_;
};

} // namespace Analytics::Implementation
