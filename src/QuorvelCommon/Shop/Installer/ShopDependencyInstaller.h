#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Core/Transform.h"
#include "Engine/Di/MonoInstaller.h"

#include <cstddef>
#include <string>

namespace QuorvelCommon::Shop::Installer
{

// The shop's services and its pools, made in advance so that refills create nothing. No unlock
// service and no reward manager is bound here: the game binds its own IUnlockService list.
class ShopDependencyInstaller : public Engine::Di::MonoInstaller
{
public:
    Engine::Ref<Engine::Transform> objectPoolHolder;
    std::string shopListElementPrefab;
    std::string shopShowroomPagePrefab;
    std::size_t shopShowroomPagePoolInitSize = 4;
    std::size_t shopListElementPoolInitSize = 24;

    void InstallBindings(Engine::Di::DiContainer& container) override;
};

} // namespace QuorvelCommon::Shop::Installer
