#pragma once

#include "Engine/Core/Object.h"

#include <cstdint>
#include <type_traits>

namespace Engine
{

// A handle that reads as null once its object has been destroyed. Tweens, tasks and steps
// keep these instead of raw pointers to scene objects.
template <class T> class Ref
{
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* pointer) : pointer_(pointer)
    {
        if (!pointer)
            return;
        const Object* object = AsObject(pointer);
        if (!object)
        {
            pointer_ = nullptr;
            return;
        }
        slot_ = object->Slot();
        generation_ = object->Generation();
    }

    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.Get()))
    {
    }

    T* Get() const
    {
        if (!pointer_ || !Object::Find(slot_, generation_))
            return nullptr;
        return pointer_;
    }

    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }

    // True when both name the same object, alive or not.
    bool SameAs(const Ref& other) const
    {
        return pointer_ == other.pointer_ && slot_ == other.slot_ && generation_ == other.generation_;
    }
    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

private:
    static const Object* AsObject(T* pointer)
    {
        if constexpr (std::is_base_of_v<Object, T>)
            return pointer;
        else
            return dynamic_cast<const Object*>(pointer);
    }

    T* pointer_ = nullptr;
    std::uint32_t slot_ = 0;
    std::uint32_t generation_ = 0;
};

} // namespace Engine
