#pragma once

#include "Engine/Di/TypeName.h"

#include <algorithm>
#include <string>
#include <typeinfo>
#include <vector>

namespace Engine::Di
{
class DiContainer;

namespace Detail
{
struct BindStatement;
}

// Every implementation of an interface that registered itself, for
// `BindAllImplementationsOf<Interface>()`. An implementation registers once, in its own source:
//
//     static const Di::RegisterImplementation<IAnalyticsNetwork, AmplitudeNetwork> registration;
//
// The registration object must be linked into the program: a source file of a static library
// that nothing else references is left out by the linker, and its registration with it.
template <class Interface> class ImplementationRegistry
{
public:
    using Bind = Detail::BindStatement& (*)(DiContainer&);

    struct Entry
    {
        const std::type_info* type;
        std::string name;
        Bind bind;
    };

    template <class T> static void Add();

    // In the order of the type names, so that binding order does not depend on link order.
    static const std::vector<Entry>& Entries() { return Storage(); }

private:
    static std::vector<Entry>& Storage()
    {
        static std::vector<Entry> entries;
        return entries;
    }
};

template <class Interface, class T> struct RegisterImplementation
{
    RegisterImplementation() { ImplementationRegistry<Interface>::template Add<T>(); }
};

} // namespace Engine::Di
