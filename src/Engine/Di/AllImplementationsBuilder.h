/*
 * Binds every registered implementation of an interface in one call, each as its own statement in
 * the container. ImplementationRegistry::Add records a type together with a function that can bind
 * it; the builder's constructor runs those functions and keeps pointers to the resulting
 * statements, which the fluent calls then remove or change.
 */
#pragma once

// `BindAllImplementationsOf<Interface>()`; included by DiContainer.h.
//
//     container.BindAllImplementationsOf<IAnalyticsNetwork>().Except<AnalyticsService>().AsSingle();

#include "Engine/Di/DiContainer.h"
#include "Engine/Di/ImplementationRegistry.h"

#include <type_traits>
#include <vector>

namespace Engine::Di
{

template <class Interface> template <class T> void ImplementationRegistry<Interface>::Add()
{
    static_assert(std::is_base_of_v<Interface, T> && !std::is_abstract_v<T>,
                  "a registered implementation must be a concrete class derived from the interface");
    auto& entries = Storage();
    // Registering the same type again does nothing, so one type cannot yield two statements.
    if (std::any_of(entries.begin(), entries.end(),
                    [](const Entry& entry) { return *entry.type == typeid(T); }))
        return;
    // The captureless function keeps T known after the entry has lost its type. It returns the
    // statement by reference because the builders in the chain are temporaries.
    Entry entry{&typeid(T), TypeName<T>(), [](DiContainer& container) -> Detail::BindStatement& {
                    return container.Bind<Interface>().template To<T>().Statement();
                }};
    // Inserting in name order makes the order of the statements independent of the order in which
    // differently named types were registered.
    entries.insert(std::upper_bound(entries.begin(), entries.end(), entry,
                                    [](const Entry& a, const Entry& b) { return a.name < b.name; }),
                   std::move(entry));
}

template <class Interface> class AllImplementationsBuilder
{
public:
    explicit AllImplementationsBuilder(DiContainer& container) : container_(&container)
    {
        // The statements are in the container as soon as the builder exists, even if no further
        // call follows.
        for (const auto& entry : ImplementationRegistry<Interface>::Entries())
            statements_.push_back(&entry.bind(container));
    }

    template <class Excluded> AllImplementationsBuilder& Except()
    {
        // Matches the exact type, so classes derived from Excluded stay bound, and a type that was
        // not registered changes nothing.
        for (auto at = statements_.begin(); at != statements_.end(); ++at)
            if (*(*at)->provider->concrete == typeid(Excluded))
            {
                Detail::ContainerAccess::RemoveStatement(*container_, **at);
                // Erasing invalidates the iterator, so the loop must stop here; it also has to
                // come after the removal above, which still reads through it.
                statements_.erase(at);
                break;
            }
        return *this;
    }

    AllImplementationsBuilder& AsSingle()
    {
        return Each([](auto& provider) { provider.lifetime = Lifetime::Single; });
    }
    AllImplementationsBuilder& AsTransient()
    {
        return Each([](auto& provider) { provider.lifetime = Lifetime::Transient; });
    }
    AllImplementationsBuilder& NonLazy()
    {
        for (auto* statement : statements_)
            statement->nonLazy = true;
        return *this;
    }

    std::size_t Count() const { return statements_.size(); }

private:
    // Each statement has its own provider, so AsSingle means one object per implementation, not
    // one for the interface.
    template <class Change> AllImplementationsBuilder& Each(Change change)
    {
        for (auto* statement : statements_)
            change(*statement->provider);
        return *this;
    }

    DiContainer* container_;
    // Points at statements the container holds, so the builder is meant for the binding chain and
    // not for keeping.
    std::vector<Detail::BindStatement*> statements_;
};

template <class Interface> AllImplementationsBuilder<Interface> DiContainer::BindAllImplementationsOf()
{
    return AllImplementationsBuilder<Interface>(*this);
}

} // namespace Engine::Di
