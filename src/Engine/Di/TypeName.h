#pragma once

#include <string>
#include <typeindex>

namespace Engine::Di
{

// Readable (demangled) name of a runtime type, for error messages and logs.
std::string TypeName(std::type_index type);

template <class T>
const std::string& TypeName()
{
    static const std::string name = TypeName(std::type_index(typeid(T)));
    return name;
}

} // namespace Engine::Di
