#pragma once

#include <string>

namespace Engine
{

// Device facts. Defaults describe the machine we run on; tests and device profiles override them.
class SystemInfo
{
public:
    static const std::string& DeviceModel();
    static const std::string& OperatingSystem();
    static const std::string& DeviceUniqueIdentifier();
    static int SystemMemorySizeMb();
    static int ProcessorCount();

    static void SetDeviceModel(std::string model);
    static void SetOperatingSystem(std::string description);
    static void SetDeviceUniqueIdentifier(std::string id);
    static void SetSystemMemorySizeMb(int megabytes);
};

} // namespace Engine
