/*
 * Drives the quest module by hand from on-screen buttons. Construct stores the injected objects,
 * Start brings up the services and follows the wallet, OnGui turns clicks into service or logger
 * calls, and OnDestroy undoes Start. Construct must come before Start, which uses the stored
 * pointers unchecked.
 */
#include "QuorvelCommon/Quest/Example/ExampleQuestContoller.h"

#include "Engine/Core/Screen.h"
#include "QuorvelCommon/UserProfile/Scripts/Currencies.h"

#include <algorithm>
#include <string>

namespace QuorvelCommon::Quest::Example
{

void ExampleQuestContoller::Construct(std::shared_ptr<UserProfile::BaseUserProfileModel> profile,
                                      std::shared_ptr<Services::IAchievementsService> achievementsService,
                                      std::shared_ptr<Services::IDailyQuestService> dailyQuestService,
                                      std::shared_ptr<EventsLogger::IEventsLogger> eventsLogger)
{
    profile_ = std::move(profile);
    achievementsService_ = std::move(achievementsService);
    dailyQuestService_ = std::move(dailyQuestService);
    eventsLogger_ = std::move(eventsLogger);
}

void ExampleQuestContoller::Start()
{
    // The subscription below covers only later changes, so the opening balance is read here.
    ReadCoins();
    achievementsService_->Initialize();
    dailyQuestService_->Initialize();
    walletToken_ = profile_->OnWalletUpdated.Add([this] { ReadCoins(); });
    started_ = true;
}

void ExampleQuestContoller::OnDestroy()
{
    // Without a completed Start there is nothing to dispose and no token to remove.
    if (!started_)
        return;
    achievementsService_->Dispose();
    dailyQuestService_->Dispose();
    // The handler captures this, and the shared profile may live longer, so leaving it subscribed
    // would call into a destroyed object.
    profile_->OnWalletUpdated.Remove(walletToken_);
}

void ExampleQuestContoller::ReadCoins()
{
    _currentCoins =
        static_cast<std::int32_t>(profile_->GetCurrencyCount(UserProfile::Scripts::Currencies::COINS));
}

float ExampleQuestContoller::LayoutScale()
{
    // A width of 640 gives 0.5, while 1920 gives min(1, 1.5) = 1, so the layout never grows.
    return std::min(1.0f, static_cast<float>(Engine::Screen::Width()) / LayoutWidth);
}

void ExampleQuestContoller::OnGui()
{
    using Engine::UI::ImmediateGui;
    const float s = LayoutScale();
    auto rect = [s](float x, float y, float w, float h) { return Engine::Rect{x * s, y * s, w * s, h * s}; };
    auto& style = ImmediateGui::CurrentStyle();
    // The style is changed through a reference, so the old size is kept and put back at the end;
    // otherwise later drawing with this style would inherit the size set here.
    const int fontSize = style.fontSize;
    style.fontSize = static_cast<int>(40.0f * s);
    if (ImmediateGui::Button(rect(0, 10, 400, 100), "Achievements"))
        achievementsService_->ShowWindow();
    if (ImmediateGui::Button(rect(420, 10, 400, 100), "Daily Quests"))
        dailyQuestService_->ShowWindow();
    if (ImmediateGui::Button(rect(0, 120, 50, 50), "+"))
        eventsLogger_->LogEvent(Config::EventType::TestType);
    if (ImmediateGui::Button(rect(70, 120, 50, 50), "+"))
        eventsLogger_->LogEvent(Config::EventType::TestType1);
    style.fontSize = static_cast<int>(50.0f * s);
    ImmediateGui::Label(rect(820, 10, 400, 100), "Coins : " + std::to_string(_currentCoins));
    style.fontSize = fontSize;
}

} // namespace QuorvelCommon::Quest::Example
