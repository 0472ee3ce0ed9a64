#pragma once

#include "Engine/Core/TypeName.h"

#include <string>
#include <typeinfo>

namespace Engine::Di
{

// Readable (demangled) type names for the container's errors.
inline std::string TypeName(const std::type_info& type)
{
    return Engine::TypeName(type);
}

template <class T> const std::string& TypeName()
{
    static const std::string name = Engine::TypeName(typeid(T));
    return name;
}

} // namespace Engine::Di
