/*
 * Keeps the demos in one map keyed by name: registrars fill it, lookups hand out pointers into it,
 * and the map's ordering gives the sorted lists.
 */
#include "Main/Demos/DemoRegistry.h"

#include <map>
#include <stdexcept>

namespace Demos
{
namespace
{
// Local to a function so that the map is built on first use: registrars are static objects in
// other source files, and the order in which those are constructed is not fixed.
std::map<std::string, Demo>& Registry()
{
    static std::map<std::string, Demo> demos;
    return demos;
}
} // namespace

void DemoRegistry::Register(Demo demo)
{
    if (demo.name.empty())
        throw std::logic_error("A demo needs a name");
    if (!demo.start)
        throw std::logic_error("Demo '" + demo.name + "' has nothing to start");
    // Copied first, because demo is moved from in the next statement while its name is still
    // needed as the key and in the error.
    const std::string name = demo.name;
    if (!Registry().emplace(name, std::move(demo)).second)
        throw std::logic_error("Demo '" + name + "' is registered twice");
}

const Demo* DemoRegistry::Find(const std::string& name)
{
    const auto found = Registry().find(name);
    return found == Registry().end() ? nullptr : &found->second;
}

std::vector<const Demo*> DemoRegistry::All()
{
    std::vector<const Demo*> all;
    for (const auto& [name, demo] : Registry())
        all.push_back(&demo);
    return all;
}

std::string DemoRegistry::Names()
{
    std::string names;
    for (const auto& [name, demo] : Registry())
        names += (names.empty() ? "" : ", ") + name;
    return names;
}

} // namespace Demos
