/*
 * Registers the shop's controller, model, unlock manager and two pools with the container. Both
 * pools keep their objects under the holder, so a missing holder throws before anything is bound.
 */
#include "QuorvelCommon/Shop/Installer/ShopDependencyInstaller.h"

#include "Engine/Di/DiContainer.h"
#include "QuorvelCommon/Common/StringConstants.h"
#include "QuorvelCommon/Shop/ShopController.h"
#include "QuorvelCommon/Shop/ShopModel.h"
#include "QuorvelCommon/Shop/Ui/Widget/ShopListElement.h"
#include "QuorvelCommon/Shop/Ui/Widget/ShopShowroomPage.h"
#include "QuorvelCommon/Shop/UnlockManager.h"

#include <stdexcept>

namespace QuorvelCommon::Shop::Installer
{

using Ui::Widget::ShopListElement;
using Ui::Widget::ShopShowroomPage;

void ShopDependencyInstaller::InstallBindings(Engine::Di::DiContainer& container)
{
    Engine::Transform* holder = objectPoolHolder.Get();
    if (holder == nullptr)
        throw std::logic_error("ShopDependencyInstaller on \"" + GetSceneObject().Name() +
                               "\" has no objectPoolHolder");
    // Transient bindings give each resolver its own controller and model, so two shops do not
    // share an open category; the unlock manager is shared.
    container.Bind<ShopController>().AsTransient();
    container.Bind<ShopModel>().AsTransient();
    container.Bind<UnlockManager>().AsSingle();
    // The id lets the pool holder be asked for apart from other Transform bindings.
    container.Bind<Engine::Transform>().WithId(Common::StringConstants::OBJECT_POOL_GO).FromInstance(*holder);
    container.BindMemoryPool<ShopShowroomPage, ShopShowroomPage::ObjectPool>()
        .WithInitialSize(shopShowroomPagePoolInitSize)
        .FromComponentInNewPrefabResource(shopShowroomPagePrefab)
        .UnderTransform(*holder);
    container.BindMemoryPool<ShopListElement, ShopListElement::Pool>()
        .WithInitialSize(shopListElementPoolInitSize)
        .FromComponentInNewPrefabResource(shopListElementPrefab)
        .UnderTransform(*holder);
    // The factory makes tiles by spawning from the pool, which is resolved on each call and not
    // while bindings are still being installed.
    container.BindFactory<ShopListElement, ShopListElement::Factory>().FromMethod(
        [](Engine::Di::DiContainer& owner, std::shared_ptr<Data::IShopItem> item, Engine::Transform* parent)
        { return owner.Resolve<ShopListElement::Pool>()->Spawn(std::move(item), parent); });
}

} // namespace QuorvelCommon::Shop::Installer
