#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Di/MemoryPool.h"

#include <type_traits>

namespace Engine::Di
{

namespace Detail
{
template <class Item, class... Args> class MonoMemoryPoolOf : public MemoryPoolOf<Item, Args...>
{
    static_assert(std::is_base_of_v<Component, Item>, "a MonoMemoryPool holds components");

public:
    // Where idle items wait (UnderTransform / UnderTransformGroup of the binding), or nullptr.
    Transform* Holder() const { return holder_.Get(); }

protected:
    // Overrides that add work call these first.
    void OnCreated(Item& item) override { item.GetSceneObject().SetActive(false); }
    void OnSpawned(Item& item) override { item.GetSceneObject().SetActive(true); }
    void OnDespawned(Item& item) override
    {
        item.GetSceneObject().SetActive(false);
        Transform* holder = holder_.Get();
        if (holder && item.GetTransform().GetParent() != holder)
            item.GetTransform().SetParent(holder, false);
    }

private:
    template <class, class> friend class Engine::Di::PoolBindBuilder;

    Ref<Transform> holder_;
};
} // namespace Detail

// A pool of components on scene objects: spawning activates the item's object and
// reinitialises it, despawning deactivates it and moves it back under the pool's holder.
//
//     class DailyQuestItemMemoryPool : public Di::MonoMemoryPool<QuestItemData, DailyQuestItem>
//     {
//         void Reinitialize(QuestItemData data, DailyQuestItem& item) override { item.Draw(data); }
//     };
//     container.BindMemoryPool<DailyQuestItem, DailyQuestItemMemoryPool>()
//         .WithInitialSize(10).FromComponentInNewPrefabResource("DailyItem").UnderTransformGroup("ObjectPool");
template <class... ArgsThenItem>
class MonoMemoryPool : public Detail::SplitLast<Detail::MonoMemoryPoolOf, ArgsThenItem...>
{
};

} // namespace Engine::Di
