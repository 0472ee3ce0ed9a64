#pragma once

#include <string>
#include <typeinfo>

namespace Engine
{

// Readable (demangled) name of a type, for logs and error messages.
std::string TypeName(const std::type_info& type);

template <class T> std::string TypeName()
{
    return TypeName(typeid(T));
}

} // namespace Engine
