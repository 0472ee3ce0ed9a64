/*
 * Registers the quest module's objects in the dependency container, then adds its two save
 * records. The bindings run from achievements through daily quests to what both share. A single
 * binding gives one shared object, a transient one a new object for each request. The claim
 * interface is bound once per row type, and the class receiving it decides which command it gets.
 */
#include "QuorvelCommon/Quest/Installers/QuestModuleInstaller.h"

#include "Engine/Di/DiContainer.h"
#include "QuorvelCommon/Quest/Commads/ClaimAchievementRewardCommand.h"
#include "QuorvelCommon/Quest/Commads/ClaimDailyQuestRewardCommand.h"
#include "QuorvelCommon/Quest/Commads/ClaimExtraRewardCommand.h"
#include "QuorvelCommon/Quest/Commads/ShowNotificationCommand.h"
#include "QuorvelCommon/Quest/Currency/CurrencyContentMapper.h"
#include "QuorvelCommon/Quest/Data/AchievementsData.h"
#include "QuorvelCommon/Quest/Data/DailyQuestData.h"
#include "QuorvelCommon/Quest/EventsLogger/EventsLogger.h"
#include "QuorvelCommon/Quest/Example/ExampleQuestContoller.h"
#include "QuorvelCommon/Quest/Progress/AchievementProgressCounter.h"
#include "QuorvelCommon/Quest/Progress/DailyQuestProgressCounter.h"
#include "QuorvelCommon/Quest/Providers/AchievementDataProvider.h"
#include "QuorvelCommon/Quest/Providers/DailyQuestsDataProvider.h"
#include "QuorvelCommon/Quest/Providers/DailyTaskDataProvider.h"
#include "QuorvelCommon/Quest/Quests/Ui/DailyQuestWindow.h"
#include "QuorvelCommon/Quest/Services/AchievementsService.h"
#include "QuorvelCommon/Quest/Services/DailyQuestService.h"
#include "QuorvelCommon/Quest/Ui/AchievementsUi/AchievementsWindow.h"
#include "QuorvelCommon/Quest/Ui/Common/QuestNotificationView.h"
#include "QuorvelCommon/SaveSystem/DataContainer.h"
#include "QuorvelCommon/Utils/FrameEventsBroadcaster.h"

namespace QuorvelCommon::Quest::Installers
{

// The save container must already be bound, because the last step resolves it at once, whereas the
// bindings before it only describe how objects are to be obtained.
void QuestModuleInstaller::InstallBindings(Engine::Di::DiContainer& container)
{
    using namespace Ui::AchievementsUi;
    using namespace Ui::DailyQuest;

    container.Bind<Providers::AchievementDataProvider>().AsSingle();
    container.Bind<Services::IAchievementsService>().To<Services::AchievementsService>().AsSingle();
    // Transient works because the counter keeps no progress of its own: it holds only references,
    // and each copy reaches the same saved entries through the single provider.
    container.Bind<Progress::AchievementProgressCounter>().AsTransient();
    container.BindMemoryPool<AchievementItem, AchievementItemMemoryPool>()
        .WithInitialSize(15)
        .FromComponentInNewPrefabResource("AchievementItem")
        .UnderTransformGroup("ObjectPool");
    // Looked up among the scene's objects instead of being built, so the scene has to contain this
    // window.
    container.Bind<AchievementsWindow>().FromComponentInHierarchy().AsSingle();
    // The condition keeps this binding apart from the daily quest one below. Without it, a request
    // for IClaimCommand from a row would match more than one binding.
    container.Bind<Commads::IClaimCommand>()
        .To<Commads::ClaimAchievementRewardCommand>()
        .AsSingle()
        .WhenInjectedInto<AchievementItem>();

    container.Bind<Providers::DailyQuestsDataProvider>().AsSingle();
    container.Bind<Services::IDailyQuestService>().To<Services::DailyQuestService>().AsSingle();
    // Transient for the same reason as the achievement counter: the progress lives in the saved
    // record, not in the counter.
    container.Bind<Progress::DailyQuestProgressCounter>().AsTransient();
    container.Bind<Providers::DailyTaskDataProvider>().AsTransient();
    container.BindMemoryPool<DailyQuestItem, DailyQuestItemMemoryPool>()
        .WithInitialSize(10)
        .FromComponentInNewPrefabResource("DailyItem")
        .UnderTransformGroup("ObjectPool");
    container.Bind<Commads::IClaimCommand>()
        .To<Commads::ClaimDailyQuestRewardCommand>()
        .AsSingle()
        .WhenInjectedInto<DailyQuestItem>();
    container.Bind<Commads::IClaimExtraRewardCommand>()
        .To<Commads::ClaimExtraRewardCommand>()
        .AsSingle()
        .WhenInjectedInto<DailyQuestWindow>();
    container.Bind<DailyQuestWindow>().FromComponentInHierarchy().AsSingle();

    container.Bind<Currency::CurrencyContentMapper>().AsSingle();
    // This object stores raw pointers to the two mappers bound below, so they must live as long as
    // it does, which sharing them as singles provides for.
    container.Bind<Currency::CurrencyMappersContainer>().AsSingle();
    container.Bind<Currency::GoldCurrencyMapper>().AsSingle();
    container.Bind<Currency::KeysCurrencyMapper>().AsSingle();

    container.Bind<EventsLogger::IEventsLogger>().To<EventsLogger::EventsLogger>().AsSingle();
    container.BindInterfacesAndSelfTo<Utils::FrameEventsBroadcaster>().AsSingle();
    container.Bind<Commads::ShowNotificationCommand>().AsSingle();
    container.Bind<Ui::Common::QuestNotificationView>().FromComponentInHierarchy().AsSingle();
    container.Bind<Example::ExampleQuestContoller>().FromComponentInHierarchy().AsSingle();
    container.Bind<Services::QuestClock>().AsSingle();

    // Each record is passed as a unique_ptr, so ownership moves to the save container. The
    // achievement provider fetches its record from there by type on each call, so registration has
    // to come before its first use.
    container.Resolve<SaveSystem::DataContainer>()
        ->RegisterSaveable(std::make_unique<Data::AchievementsData>())
        .RegisterSaveable(std::make_unique<Data::DailyQuestData>());
}

} // namespace QuorvelCommon::Quest::Installers
