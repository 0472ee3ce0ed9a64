#pragma once

#include <tuple>

namespace Engine::Di::Detail
{

// `Target<Last, Others...>` from `Others..., Last`: lets `PlaceholderFactory<Args..., Product>`
// and `MemoryPool<Args..., Item>` name the product last, as installers read.
template <template <class, class...> class Target, class Done, class... Rest> struct SplitLastImpl;

template <template <class, class...> class Target, class... Done, class Last>
struct SplitLastImpl<Target, std::tuple<Done...>, Last>
{
    using Type = Target<Last, Done...>;
};

template <template <class, class...> class Target, class... Done, class Next, class Second, class... Rest>
struct SplitLastImpl<Target, std::tuple<Done...>, Next, Second, Rest...>
{
    using Type = typename SplitLastImpl<Target, std::tuple<Done..., Next>, Second, Rest...>::Type;
};

template <template <class, class...> class Target, class... Types>
using SplitLast = typename SplitLastImpl<Target, std::tuple<>, Types...>::Type;

} // namespace Engine::Di::Detail
