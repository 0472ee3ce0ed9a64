#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>

namespace Engine::Di
{

// A string usable as a template argument: `Id<"object_pool_go", Transform&>`, or a
// `static constexpr char NAME[] = "...";` constant in place of the literal.
template <std::size_t N> struct FixedString
{
    char text[N]{};

    constexpr FixedString(const char (&value)[N]) { std::copy_n(value, N, text); }
    constexpr std::string_view View() const { return {text, N - 1}; }
};

// A dependency on the binding made `WithId(Name)`; `Form` is any other dependency form.
template <FixedString Name, class Form> struct Id
{
    static constexpr std::string_view name = Name.View();
    using Inner = Form;
};

} // namespace Engine::Di
