#include "Engine/Host/CommandLine.h"
#include "Engine/Host/Host.h"
#include "GameBoot.h"
#include "Main/Demos/DemoRegistry.h"

#include <iostream>
#include <string>
#include <vector>

namespace
{
std::string DemoList()
{
    std::string text = "\ndemos (--demo NAME):\n";
    for (const Demos::Demo* demo : Demos::DemoRegistry::All())
        text += "  " + demo->name + std::string(demo->name.size() < 10 ? 10 - demo->name.size() : 1, ' ') +
                demo->description + "\n";
    return text;
}
} // namespace

int main(int argc, char** argv)
{
    using Engine::Host::CommandLine;
    const CommandLine::Result parsed = CommandLine::Parse(std::vector<std::string>(argv + 1, argv + argc));
    if (parsed.outcome == CommandLine::Outcome::Help)
    {
        std::cout << CommandLine::Usage() << DemoList();
        return 0;
    }
    if (parsed.outcome == CommandLine::Outcome::Error)
    {
        std::cerr << "cobbler: " << parsed.error << "\nRun 'cobbler --help' for the options.\n";
        return 2;
    }

    const Engine::Host::LaunchOptions& options = parsed.options;
    Engine::Host::App app;
    if (options.demo)
    {
        const Demos::Demo* demo = Demos::DemoRegistry::Find(*options.demo);
        if (!demo)
        {
            std::cerr << "cobbler: unknown demo '" << *options.demo
                      << "'; the demos are: " << Demos::DemoRegistry::Names() << "\n";
            return 2;
        }
        app = {demo->start, demo->stop};
    }
    else
        app = {[](Engine::Host::AppContext& context) { StartGame(context.options); }, [] { StopGame(); }};
    return Engine::Host::Host::Run(options, app);
}
