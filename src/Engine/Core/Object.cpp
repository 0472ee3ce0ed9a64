/*
 * Gives every Object a slot and generation pair by which Find can look it up without holding a
 * pointer. Construction claims a slot and destruction releases it for reuse, while the destroy
 * requests are passed on to the current Runtime.
 */
#include "Engine/Core/Object.h"

#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"

#include <vector>

namespace Engine
{
namespace
{
struct Slot
{
    Object* object = nullptr;
    std::uint32_t generation = 1;
};

struct Registry
{
    std::vector<Slot> slots;
    std::vector<std::uint32_t> free;
};

// Created no later than the first Object's constructor, so it outlives Objects with static
// storage.
Registry& Objects()
{
    static Registry registry;
    return registry;
}
} // namespace

Object::Object()
{
    Registry& r = Objects();
    if (r.free.empty())
    {
        r.slots.push_back({});
        slot_ = static_cast<std::uint32_t>(r.slots.size() - 1);
    }
    else
    {
        slot_ = r.free.back();
        r.free.pop_back();
    }
    r.slots[slot_].object = this;
    generation_ = r.slots[slot_].generation;
}

Object::~Object()
{
    Registry& r = Objects();
    r.slots[slot_].object = nullptr;
    // Makes old pairs miss: after slot 3, generation 1 is destroyed, the slot's next object has
    // generation 2, and Find(3, 1) returns null.
    ++r.slots[slot_].generation;
    r.free.push_back(slot_);
}

Object* Object::Find(std::uint32_t slot, std::uint32_t generation)
{
    const Registry& r = Objects();
    if (slot >= r.slots.size() || r.slots[slot].generation != generation)
        return nullptr;
    return r.slots[slot].object;
}

void Object::Destroy(Object* object)
{
    if (object)
        Runtime::Current().QueueDestroy(*object);
}

void Object::DestroyImmediate(Object* object)
{
    if (object)
        Runtime::Current().DestroyNow(*object);
}

void Object::DontDestroyOnLoad(SceneObject* object)
{
    if (!object)
        return;
    // The whole tree moves with its root, not just the given object.
    SceneObject& root = object->GetTransform().Root().GetSceneObject();
    root.MoveToScene(SceneManager::Instance().PersistentScene());
}

} // namespace Engine
