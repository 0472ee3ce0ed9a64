/*
 * Runs the process from the command line to the exit status. The order matters: descriptors and
 * signals are set up before anything is opened or logged, the arguments are parsed in two passes,
 * and the data folder is locked before the host starts either a demo or the game. Status 2 stands
 * for a wrong command line, including an unknown demo, and 1 for an unusable or busy data folder
 * or a lost final save; otherwise the host's own status is passed on.
 */
#include "DeveloperOptions.h"
#include "Engine/Core/Log.h"
#include "Engine/Host/CommandLine.h"
#include "Engine/Host/Host.h"
#include "Engine/IO/FolderLock.h"
#include "GameBoot.h"
#include "Main/Demos/DemoRegistry.h"
#include "ProcessSetup.h"

#include <iostream>
#include <string>
#include <vector>

namespace
{
// Descriptions line up in a column ten characters after the start of the name: a name of 4 gets 6
// spaces, while one of 10 or more gets a single space and pushes its description to the right.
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
    ProcessSetup::OpenStandardDescriptors();
    ProcessSetup::SetSignalDispositions();

    using Engine::Host::CommandLine;
    std::vector<std::string> arguments(argv + 1, argv + argc);
    DeveloperOptions developer;
    std::string developerError;
    // This pass must come first, since it removes the options that the host's parser does not
    // know. Its failure is only remembered here, so that a request for help is still answered.
    const bool developerParsed = DeveloperOptions::Extract(arguments, developer, developerError);
    const CommandLine::Result parsed = CommandLine::Parse(arguments);
    if (parsed.outcome == CommandLine::Outcome::Help)
    {
        std::cout << CommandLine::Usage() << DemoList() << DeveloperOptions::Usage();
        return 0;
    }
    if (parsed.outcome == CommandLine::Outcome::Error || !developerParsed)
    {
        std::cerr << "cobbler: " << (developerParsed ? parsed.error : developerError)
                  << "\nRun 'cobbler --help' for the options.\n";
        return 2;
    }

    const Engine::Host::LaunchOptions& options = parsed.options;
    // One process per data folder: two would write the same saves and lose one's progress.
    const std::string dataDir = Engine::Host::Host::ResolveDataDirectory(options);
    if (dataDir.empty())
        return 1;
    // The lock object lives until main returns, so the folder stays claimed through the whole run
    // and the final save.
    const Engine::IO::FolderLock lock(dataDir);
    if (lock.Result() == Engine::IO::FolderLock::Outcome::Busy)
    {
        std::cerr << "cobbler: another cobbler is already running on the data folder '" << dataDir
                  << "'; close it first, or pass another --data-dir\n";
        return 1;
    }
    if (lock.Result() == Engine::IO::FolderLock::Outcome::Unlockable)
        Engine::Log::Info("Data folder not locked (" + lock.Reason() +
                          "); no other run can write there either");

    // The game's start function refers to the developer options by reference, which holds because
    // Run returns before main's locals end.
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
        app = {[&developer](Engine::Host::AppContext& context) { StartGame(context.options, developer); },
               [] { StopGame(); }};
    const int status = Engine::Host::Host::Run(options, app);
    // Progress that the last save could not write is lost: never report that as success.
    return status == 0 && !GameSavedAtExit() ? 1 : status;
}
