/*
 * Gathers the start settings through plain setters, and StartSdk writes them, except the key, as
 * one "start" entry, so they have to be set before it. That entry also carries the device id,
 * which GetAppsFlyerId takes from memory, then from a file in the sdk folder, and otherwise
 * generates. A start without a developer key logs an error and records nothing.
 */
#include "Sdk/Analytics/AppsFlyer.h"

#include "Engine/Core/Log.h"
#include "Engine/IO/AtomicFile.h"
#include "Sdk/SdkFolder.h"

#include <algorithm>
#include <chrono>
#include <random>

namespace Sdk::Analytics
{
namespace
{
// "<unix milliseconds>-<19 digits>", the form the service's ids take.
std::string NewDeviceId()
{
    const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(
                            std::chrono::system_clock::now().time_since_epoch())
                            .count();
    std::random_device device;
    std::uniform_int_distribution<int> digit(0, 9);
    // The first digit is kept from being zero: a drawn 0 or 9 gives 1, and 8 gives 9. The loop
    // then adds 18 more, making 19.
    std::string id = std::to_string(millis) + "-" + std::to_string(1 + digit(device) % 9);
    for (int i = 0; i < 18; ++i)
        id += static_cast<char>('0' + digit(device));
    return id;
}

// Stored text with a letter or a line break fails here, and GetAppsFlyerId then generates a new id
// and overwrites the file.
bool IsDeviceId(const std::string& text)
{
    return !text.empty() && text.size() < 64 &&
           std::all_of(text.begin(), text.end(), [](char c) { return (c >= '0' && c <= '9') || c == '-'; });
}
} // namespace

AppsFlyer::AppsFlyer() : recorder_("appsflyer") {}

void AppsFlyer::SetDevKey(const std::string& devKey)
{
    devKey_ = devKey;
}

void AppsFlyer::SetIsDebug(bool debug)
{
    debug_ = debug;
}

void AppsFlyer::SetAppId(const std::string& appId)
{
    appId_ = appId;
}

void AppsFlyer::InitSdk(const std::string& devKey, const std::string& callbackObjectName)
{
    devKey_ = devKey;
    callbackObjectName_ = callbackObjectName;
}

void AppsFlyer::StartSdk()
{
    if (devKey_.empty())
    {
        Engine::Log::Error("AppsFlyer stand-in: started without a developer key");
        return;
    }
    // The key itself is never written anywhere.
    recorder_.Record({{"call", "start"},
                      {"app_id", appId_},
                      {"callback_object", callbackObjectName_},
                      {"debug", debug_},
                      {"device_id", GetAppsFlyerId()}});
}

std::string AppsFlyer::GetAppsFlyerId()
{
    if (!deviceId_.empty())
        return deviceId_;
    const auto path = SdkFolder::Path() / "appsflyer-device-id";
    if (auto stored = Engine::IO::AtomicFile::Read(path); stored && IsDeviceId(*stored))
        return deviceId_ = *stored;
    // Set in memory before the write, so a failed write still leaves one stable id for this
    // object's lifetime.
    deviceId_ = NewDeviceId();
    try
    {
        std::filesystem::create_directories(path.parent_path());
        Engine::IO::AtomicFile::Write(path, deviceId_);
    }
    catch (const std::exception& error)
    {
        Engine::Log::Error(std::string("AppsFlyer stand-in: the device id is not kept: ") + error.what());
    }
    return deviceId_;
}

} // namespace Sdk::Analytics
