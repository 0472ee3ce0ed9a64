#pragma once

#include "Cobbler/Core/Controllers/MonoEventsBroadcaster.h"
#include "Engine/Core/Ref.h"
#include "Engine/Di/Ctor.h"
#include "Engine/Di/IDisposable.h"
#include "Engine/Di/IInitializable.h"

namespace QuorvelCommon::SaveSystem
{
class DataContainer;
}
namespace Analytics
{
class GameAnalytics;
}

namespace Core::Controllers
{

// Starts analytics (and the install event), writes the player's data whenever the application loses
// focus, and once more when the application container is torn down.
class AppController : public Engine::Di::IInitializable, public Engine::Di::IDisposable
{
public:
    using Dependencies = Engine::Di::Ctor<MonoEventsBroadcaster&, QuorvelCommon::SaveSystem::DataContainer&,
                                          Analytics::GameAnalytics&>;
    AppController(MonoEventsBroadcaster& monoEventsBroadcaster,
                  QuorvelCommon::SaveSystem::DataContainer& dataContainer,
                  Analytics::GameAnalytics& gameAnalytics);

    void Initialize() override;
    void Dispose() override;

    void OnApplicationFocus(bool hasFocus);

private:
    // The broadcaster's object may be gone already when the container is torn down.
    Engine::Ref<MonoEventsBroadcaster> monoEventsBroadcaster_;
    QuorvelCommon::SaveSystem::DataContainer& dataContainer_;
    Analytics::GameAnalytics& gameAnalytics_;
};

} // namespace Core::Controllers
