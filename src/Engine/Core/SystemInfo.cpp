/*
 * Keeps one process-wide set of device facts behind static getters and setters. The first call to
 * any of them builds the set by asking the operating system, and a setter then overwrites a single
 * value for the getters that follow.
 */
#include "Engine/Core/SystemInfo.h"

#include <sys/utsname.h>
#include <thread>
#include <unistd.h>

namespace Engine
{
namespace
{
struct State
{
    std::string model = "Desktop";
    std::string os;
    std::string id = "desktop-device";
    int memoryMb = 0;
    int processors = 1;

    State()
    {
        utsname name{};
        os = uname(&name) == 0 ? std::string(name.sysname) + " " + name.release : "Linux";
        const long pages = sysconf(_SC_PHYS_PAGES);
        const long pageSize = sysconf(_SC_PAGE_SIZE);
        // Dividing by 1024 before multiplying keeps the intermediate product small: 4194304 pages
        // of 4096 bytes give 4096 * 4096 / 1024 = 16384 MB. A sysconf failure (-1) gives 0.
        memoryMb = pages > 0 && pageSize > 0 ? static_cast<int>(pages / 1024 * pageSize / 1024) : 0;
        processors = static_cast<int>(std::thread::hardware_concurrency());
    }
};

State& S()
{
    static State state;
    return state;
}
} // namespace

// The reference points into the shared state, so a later SetDeviceModel changes the text a caller
// still holds.
const std::string& SystemInfo::DeviceModel()
{
    return S().model;
}
const std::string& SystemInfo::OperatingSystem()
{
    return S().os;
}
const std::string& SystemInfo::DeviceUniqueIdentifier()
{
    return S().id;
}
int SystemInfo::SystemMemorySizeMb()
{
    return S().memoryMb;
}
int SystemInfo::ProcessorCount()
{
    return S().processors;
}
void SystemInfo::SetDeviceModel(std::string model)
{
    S().model = std::move(model);
}
void SystemInfo::SetOperatingSystem(std::string description)
{
    S().os = std::move(description);
}
void SystemInfo::SetDeviceUniqueIdentifier(std::string id)
{
    S().id = std::move(id);
}
void SystemInfo::SetSystemMemorySizeMb(int megabytes)
{
    S().memoryMb = megabytes;
}

} // namespace Engine
