#pragma once

// `BindMemoryPool<Item, Pool>()`; included by DiContainer.h. The pool is a single instance made
// when the container starts, with its initial items:
//
//     container.BindMemoryPool<Bullet, BulletPool>().WithInitialSize(20);

#include "Engine/Core/Ref.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/Transform.h"
#include "Engine/Di/DiContainer.h"
#include "Engine/Di/MemoryPool.h"
#include "Engine/Di/MonoMemoryPool.h"

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>

namespace Engine::Di
{

namespace Detail
{
template <class I, class... A> MemoryPoolOf<I, A...>* PoolBase(MemoryPoolOf<I, A...>*);

template <class I, class... A> std::true_type IsMonoPool(const MonoMemoryPoolOf<I, A...>*);
std::false_type IsMonoPool(const void*);

template <class Item> struct PoolSettings
{
    std::size_t initialSize = 0;
    std::function<std::shared_ptr<Item>(DiContainer&)> create;
    std::function<bool(const Item*)> alive;
    // Where new component items are made and idle ones wait.
    Ref<Transform> holder;
    std::string holderGroup;
};
} // namespace Detail

template <class Item, class Pool> class PoolBindBuilder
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
        binding.Statement().provider->create =
            [settings](DiContainer& owner, const InjectContext& context, Detail::Arguments& args)
        {
            auto pool = Detail::ContainerAccess::Construct<Pool>(owner, context, args);
            Base& base = *pool;
            // The pool lives in the container that binds it and must not outlive it.
            base.create_ = [&owner, settings] { return settings->create(owner); };
            base.alive_ = settings->alive;
            if (!settings->holderGroup.empty())
                settings->holder = &Group(owner, settings->holderGroup);
            if constexpr (decltype(Detail::IsMonoPool(pool.get()))::value)
                pool->holder_ = settings->holder;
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
            return std::static_pointer_cast<void>(
                Detail::ContainerAccess::Construct<Item>(owner, context, args));
        };
        settings_->create = [provider](DiContainer& owner)
        {
            return std::static_pointer_cast<Item>(Detail::ContainerAccess::Produce(
                owner, *provider, InjectContext{&typeid(Pool), nullptr}, nullptr));
        };
        return *this;
    }

    // `method(container)` makes each item: a std::shared_ptr, or a pointer the pool does not own.
    template <class Method> PoolBindBuilder& FromMethod(Method method)
    {
        settings_->create = [method = std::move(method)](DiContainer& owner) mutable -> std::shared_ptr<Item>
        {
            auto made = method(owner);
            if constexpr (std::is_pointer_v<decltype(made)>)
                return Detail::Borrow<Item>(made);
            else
                return made;
        };
        return *this;
    }

    // Items are the Item component of new instances of the template, each tree injected.
    PoolBindBuilder& FromComponentInNewPrefabResource(std::string templateName)
    {
        static_assert(std::is_base_of_v<Component, Item>,
                      "FromComponentInNewPrefabResource makes components");
        auto refs = std::make_shared<std::unordered_map<const Item*, Ref<Item>>>();
        // The settings own this function, so a plain pointer back to them cannot dangle.
        settings_->create =
            [settings = settings_.get(), refs, templateName = std::move(templateName)](DiContainer& owner)
        {
            // Deactivated before the new tree wakes, so an idle item is never enabled.
            DeferredLifecycle defer;
            Detail::Arguments none;
            Item* item = Detail::ContainerAccess::InstantiateForComponent<Item>(
                owner, templateName, settings->holder.Get(), InjectContext{&typeid(Pool), nullptr}, none);
            item->GetSceneObject().SetActive(false);
            (*refs)[item] = Ref<Item>(item);
            return Detail::Borrow(item);
        };
        settings_->alive = [refs](const Item* item)
        {
            auto found = refs->find(item);
            return found != refs->end() && static_cast<bool>(found->second);
        };
        return *this;
    }

    // New items are made under this transform, and idle ones go back under it.
    PoolBindBuilder& UnderTransform(Transform& holder)
    {
        settings_->holder = &holder;
        settings_->holderGroup.clear();
        return *this;
    }

    // As UnderTransform, with the root object of this name in the container's scene (made when
    // the scene has none).
    PoolBindBuilder& UnderTransformGroup(std::string name)
    {
        settings_->holderGroup = std::move(name);
        return *this;
    }

    PoolBindBuilder& WithId(std::string id)
    {
        binding_.WithId(std::move(id));
        return *this;
    }

protected:
    static Transform& Group(DiContainer& owner, const std::string& name)
    {
        if (Scene* scene = owner.GetScene())
            for (SceneObject* root : scene->RootObjects())
                if (root->Name() == name)
                    return root->GetTransform();
        SceneObject* group = SceneObject::Create(name);
        Detail::ContainerAccess::PlaceInScene(owner, *group);
        return group->GetTransform();
    }

    explicit PoolBindBuilder(BindBuilder<Pool, Pool> binding)
        : binding_(binding), settings_(std::make_shared<Detail::PoolSettings<Item>>())
    {
    }

    BindBuilder<Pool, Pool> binding_;
    std::shared_ptr<Detail::PoolSettings<Item>> settings_;
};

template <class Item, class Pool> PoolBindBuilder<Item, Pool> DiContainer::BindMemoryPool()
{
    return PoolBindBuilder<Item, Pool>::Create(*this);
}

} // namespace Engine::Di
