#pragma once

// `BindMemoryPool<Item, Pool>()`; included by DiContainer.h. The pool is a single instance made
// when the container starts, with its initial items:
//
//     container.BindMemoryPool<Bullet, BulletPool>().WithInitialSize(20);

#include "Engine/Di/DiContainer.h"
#include "Engine/Di/MemoryPool.h"

#include <functional>
#include <memory>
#include <type_traits>

namespace Engine::Di
{

namespace Detail
{
template <class I, class... A>
MemoryPoolOf<I, A...>* PoolBase(MemoryPoolOf<I, A...>*);

template <class Item>
struct PoolSettings
{
    std::size_t initialSize = 0;
    std::function<std::shared_ptr<Item>(DiContainer&)> create;
    // Runs on the new pool before its initial items are made (component pools set their holder).
    std::function<void(DiContainer&, void* pool)> prepare;
};
} // namespace Detail

template <class Item, class Pool>
class PoolBindBuilder
{
    using Base = std::remove_pointer_t<decltype(Detail::PoolBase(static_cast<Pool*>(nullptr)))>;
    static_assert(std::is_same_v<typename Base::ItemType, Item>,
                  "BindMemoryPool<Item, Pool>: Pool must be a MemoryPool of Item");

public:
    static PoolBindBuilder Create(DiContainer& container)
    {
        auto binding = BindBuilder<Pool, Pool>::Create(container);
        binding.AsSingle().NonLazy();
        PoolBindBuilder builder(binding);
        auto settings = builder.settings_;
        binding.Statement().provider->create = [settings](DiContainer& owner, const InjectContext& context,
                                                         Detail::Arguments& args) {
            auto pool = Detail::ContainerAccess::Construct<Pool>(owner, context, args);
            Base& base = *pool;
            // The pool lives in the container that binds it and must not outlive it.
            base.create_ = [&owner, settings] { return settings->create(owner); };
            if (settings->prepare)
                settings->prepare(owner, pool.get());
            base.ExpandBy(settings->initialSize);
            return std::static_pointer_cast<void>(pool);
        };
        builder.FromNew();
        return builder;
    }

    PoolBindBuilder& WithInitialSize(std::size_t count)
    {
        settings_->initialSize = count;
        return *this;
    }

    // Items made with their constructor dependencies.
    PoolBindBuilder& FromNew()
    {
        auto provider = std::make_shared<Detail::Provider>();
        provider->concrete = &typeid(Item);
        provider->create = [](DiContainer& owner, const InjectContext& context, Detail::Arguments& args) {
            return std::static_pointer_cast<void>(Detail::ContainerAccess::Construct<Item>(owner, context, args));
        };
        settings_->create = [provider](DiContainer& owner) {
            return std::static_pointer_cast<Item>(
                Detail::ContainerAccess::Produce(owner, *provider, InjectContext{&typeid(Pool), nullptr}, nullptr));
        };
        return *this;
    }

    // `method(container)` makes each item: a std::shared_ptr, or a pointer the pool does not own.
    template <class Method>
    PoolBindBuilder& FromMethod(Method method)
    {
        settings_->create = [method = std::move(method)](DiContainer& owner) mutable -> std::shared_ptr<Item> {
            auto made = method(owner);
            if constexpr (std::is_pointer_v<decltype(made)>)
                return Detail::Borrow<Item>(made);
            else
                return made;
        };
        return *this;
    }

    PoolBindBuilder& WithId(std::string id)
    {
        binding_.WithId(std::move(id));
        return *this;
    }

protected:
    explicit PoolBindBuilder(BindBuilder<Pool, Pool> binding)
        : binding_(binding), settings_(std::make_shared<Detail::PoolSettings<Item>>())
    {
    }

    BindBuilder<Pool, Pool> binding_;
    std::shared_ptr<Detail::PoolSettings<Item>> settings_;
};

template <class Item, class Pool>
PoolBindBuilder<Item, Pool> DiContainer::BindMemoryPool()
{
    return PoolBindBuilder<Item, Pool>::Create(*this);
}

} // namespace Engine::Di
