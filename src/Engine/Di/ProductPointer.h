#pragma once

#include "Engine/Core/Component.h"

#include <memory>
#include <type_traits>

namespace Engine::Di
{

// How factories and pools hand out what they make: plain objects are shared, so the caller
// owns them together with whoever else holds them; components belong to their scene object, so
// the caller gets a plain pointer.
template <class T> struct ProductTraits
{
    using Pointer = std::shared_ptr<T>;

    static Pointer FromShared(const std::shared_ptr<void>& object)
    {
        return std::static_pointer_cast<T>(object);
    }
};

template <class T>
requires std::is_base_of_v<Component, T>
struct ProductTraits<T>
{
    using Pointer = T*;

    static Pointer FromShared(const std::shared_ptr<void>& object) { return static_cast<T*>(object.get()); }
};

template <class T> using ProductPointer = typename ProductTraits<T>::Pointer;

} // namespace Engine::Di
