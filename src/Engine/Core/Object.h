#pragma once

#include <cstdint>

namespace Engine
{

class SceneObject;

// Base of everything that lives in a scene. Each object owns a slot in a registry with a
// generation counter, so handles (Ref) can tell when the object is gone.
class Object
{
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    std::uint32_t Slot() const { return slot_; }
    std::uint32_t Generation() const { return generation_; }
    bool IsDestroyPending() const { return destroyPending_; }
    // Being torn down: its OnDisable/OnDestroy hooks (or those of its tree) are running. A dying
    // object cannot be activated, re-parented or revived; it is freed when the teardown ends.
    bool IsDying() const { return dying_; }

    // Deferred to the end of the frame.
    static void Destroy(Object* object);
    static void DestroyImmediate(Object* object);
    // Moves the object's root to the scene that survives single loads.
    static void DontDestroyOnLoad(SceneObject* object);

    // Registry lookup: the object in this slot if its generation still matches.
    static Object* Find(std::uint32_t slot, std::uint32_t generation);

private:
    friend class Runtime;
    friend class SceneObject;
    std::uint32_t slot_;
    std::uint32_t generation_;
    bool destroyPending_ = false;
    bool dying_ = false;
};

} // namespace Engine
