#pragma once

#include "Engine/Host/App.h"

#include <functional>
#include <string>
#include <vector>

namespace Demos
{

// A demo scene: a living manual of one engine area, started with `cobbler --demo NAME`.
struct Demo
{
    std::string name;
    std::string description;
    // Builds the scene; the runtime exists, no frame has run yet. Scripted touches go to
    // context.input (headless runs have no other finger).
    std::function<void(Engine::Host::AppContext& context)> start;
    // Optional: after the last frame (final log lines, clean-up).
    std::function<void()> stop;
};

// Demos register themselves from their own source file:
//     static const Demos::DemoRegistrar registrar{{"name", "what it shows", Start, Stop}};
class DemoRegistry
{
public:
    // Throws std::logic_error for an empty or repeated name.
    static void Register(Demo demo);
    // Null for an unknown name.
    static const Demo* Find(const std::string& name);
    // Sorted by name.
    static std::vector<const Demo*> All();
    // "a, b, c"
    static std::string Names();
};

struct DemoRegistrar
{
    explicit DemoRegistrar(Demo demo) { DemoRegistry::Register(std::move(demo)); }
};

} // namespace Demos
