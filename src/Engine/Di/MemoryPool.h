#pragma once

#include "Engine/Di/DiError.h"
#include "Engine/Di/SplitLast.h"
#include "Engine/Di/TypeName.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <typeindex>
#include <vector>

namespace Engine::Di
{

template <class Item, class Pool> class PoolBindBuilder;

namespace Detail
{
template <class Item, class... Args> class MemoryPoolOf
{
public:
    using ItemType = Item;

    virtual ~MemoryPoolOf() = default;

    // An inactive item, or a new one when none is left: OnSpawned, then Reinitialize with the
    // arguments. The pool keeps the item; hand it back with Despawn.
    Item* Spawn(Args... args)
    {
        Item* item = TakeInactive();
        if (!item)
            item = CreateItem();
        active_.push_back(item);
        OnSpawned(*item);
        Reinitialize(args..., *item);
        return item;
    }

    void Despawn(Item* item)
    {
        auto found = std::find(active_.begin(), active_.end(), item);
        if (!item || found == active_.end())
            throw DiError("Despawn of a " + TypeName<Item>() + " that is not spawned from this " +
                          TypeName(typeid(*this)) + " (despawned twice, or from another pool).");
        active_.erase(found);
        if (alive_ && !alive_(item))
        {
            Forget(item);
            return;
        }
        OnDespawned(*item);
        inactive_.push_back(item);
    }

    // Makes `count` more inactive items now, so later spawns do not create.
    void ExpandBy(std::size_t count)
    {
        for (std::size_t i = 0; i < count; ++i)
            inactive_.push_back(CreateItem());
    }

    std::size_t NumTotal() const { return items_.size(); }
    std::size_t NumActive() const { return active_.size(); }
    std::size_t NumInactive() const { return inactive_.size(); }

protected:
    virtual void OnCreated(Item&) {}
    virtual void OnSpawned(Item&) {}
    virtual void OnDespawned(Item&) {}
    virtual void Reinitialize(Args..., Item&) {}

private:
    template <class, class> friend class Engine::Di::PoolBindBuilder;

    Item* CreateItem()
    {
        if (!create_)
            throw DiError(TypeName(typeid(*this)) +
                          " was not made by a BindMemoryPool binding, so it cannot create " +
                          TypeName<Item>() + ".");
        std::shared_ptr<Item> item = create_();
        items_.push_back(item);
        OnCreated(*item);
        return item.get();
    }

    Item* TakeInactive()
    {
        while (!inactive_.empty())
        {
            Item* item = inactive_.back();
            inactive_.pop_back();
            if (!alive_ || alive_(item))
                return item;
            Forget(item);
        }
        return nullptr;
    }

    void Forget(Item* item)
    {
        std::erase_if(items_, [item](const std::shared_ptr<Item>& owned) { return owned.get() == item; });
    }

    std::function<std::shared_ptr<Item>()> create_;
    // False for an item that died outside the pool (a destroyed scene object); it is dropped.
    std::function<bool(const Item*)> alive_;
    std::vector<std::shared_ptr<Item>> items_;
    std::vector<Item*> inactive_;
    std::vector<Item*> active_;
};
} // namespace Detail

// A pool of reusable items; derive a named pool and bind it with `BindMemoryPool<Item, Pool>()`:
//
//     class BulletPool : public Di::MemoryPool<Vector3, Bullet>
//     {
//         void Reinitialize(Vector3 position, Bullet& bullet) override { bullet.Reset(position); }
//     };
template <class... ArgsThenItem>
class MemoryPool : public Detail::SplitLast<Detail::MemoryPoolOf, ArgsThenItem...>
{
};

} // namespace Engine::Di
