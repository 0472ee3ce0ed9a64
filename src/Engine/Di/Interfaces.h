#pragma once

#include <type_traits>

namespace Engine::Di
{

// The interfaces a class can be bound under, listed once in the class because C++ cannot
// enumerate base classes:
//
//     using Interfaces = Di::Interfaces<IAnalyticsNetwork, IPlayerInput>;
//
// `BindInterfacesTo<T>()` and `BindInterfacesAndSelfTo<T>()` bind T under these and under every
// entry-point interface (IInitializable, ITickable, ...) it derives from, listed or not.
template <class... Types> struct Interfaces
{
};

template <class T, class = void> struct DeclaredInterfaces
{
    using Type = Interfaces<>;
};

template <class T> struct DeclaredInterfaces<T, std::void_t<typename T::Interfaces>>
{
    using Type = typename T::Interfaces;
};

} // namespace Engine::Di
