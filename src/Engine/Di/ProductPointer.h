#pragma once

#include <memory>

namespace Engine::Di
{

// How factories and pools hand out what they make: plain objects are shared, so the caller
// owns them together with whoever else holds them.
template <class T>
struct ProductTraits
{
    using Pointer = std::shared_ptr<T>;

    static Pointer FromShared(const std::shared_ptr<void>& object) { return std::static_pointer_cast<T>(object); }
};

template <class T>
using ProductPointer = typename ProductTraits<T>::Pointer;

} // namespace Engine::Di
