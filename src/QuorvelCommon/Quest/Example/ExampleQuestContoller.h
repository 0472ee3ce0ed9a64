#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Di/CallConstruct.h"
#include "Engine/UI/ImmediateGui.h"
#include "QuorvelCommon/Quest/EventsLogger/IEventsLogger.h"
#include "QuorvelCommon/Quest/Services/IService.h"
#include "QuorvelCommon/UserProfile/BaseUserProfileModel.h"

#include <cstdint>
#include <memory>

namespace QuorvelCommon::Quest::Example
{

// A debug driver of the module: starts and stops both services and draws buttons that open the two
// windows and log the test events, with the coin balance. The layout is written for a screen 1280
// pixels wide and shrinks to fit a narrower one.
class ExampleQuestContoller
    : public Engine::Di::Injected<ExampleQuestContoller, Engine::UI::ImmediateGuiBehaviour>
{
public:
    static constexpr float LayoutWidth = 1280.0f;

    // Held shared: the services are disposed when this is destroyed, which may come after the
    // container that made them is gone.
    void Construct(std::shared_ptr<UserProfile::BaseUserProfileModel> profile,
                   std::shared_ptr<Services::IAchievementsService> achievementsService,
                   std::shared_ptr<Services::IDailyQuestService> dailyQuestService,
                   std::shared_ptr<EventsLogger::IEventsLogger> eventsLogger);

    void Start() override;
    void OnDestroy() override;
    void OnGui() override;

    // The scale of the layout on the current screen.
    static float LayoutScale();

private:
    void ReadCoins();

    std::shared_ptr<UserProfile::BaseUserProfileModel> profile_;
    std::shared_ptr<Services::IAchievementsService> achievementsService_;
    std::shared_ptr<Services::IDailyQuestService> dailyQuestService_;
    std::shared_ptr<EventsLogger::IEventsLogger> eventsLogger_;
    std::int32_t _currentCoins = 0;
    Engine::Event<>::Token walletToken_ = 0;
    bool started_ = false;
};

} // namespace QuorvelCommon::Quest::Example
