#pragma once

#include "Engine/Di/Provider.h"

#include <memory>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

namespace Engine::Di::Detail
{

using Upcast = std::shared_ptr<void> (*)(std::shared_ptr<void>&& concrete);

struct BindStatement;

// One contract of a bind statement: the type it is found under.
struct Binding
{
    const std::type_info* contract;
    Upcast upcast;
    BindStatement* statement;
};

// One `Bind...()` call with everything its builder set. A statement under several contracts
// (`BindInterfacesAndSelfTo`, `Bind<A, B>()`) shares one provider, so a single is one object.
struct BindStatement
{
    std::shared_ptr<Provider> provider;
    std::vector<Binding> bindings;
    std::string id;
    std::vector<const std::type_info*> injectedInto;
    bool nonLazy = false;
    bool removed = false;
    std::size_t order = 0;
};

template <class Contract, class Concrete> std::shared_ptr<void> UpcastTo(std::shared_ptr<void>&& concrete)
{
    void* adjusted = static_cast<Contract*>(static_cast<Concrete*>(concrete.get()));
    return std::shared_ptr<void>(std::move(concrete), adjusted);
}

} // namespace Engine::Di::Detail
