#include "Sdk/Analytics/FirebaseApp.h"

#include "Engine/Core/Log.h"

#include <array>
#include <chrono>
#include <utility>

namespace Sdk::Analytics
{
namespace
{
constexpr std::array<std::pair<DependencyStatus, const char*>, 8> StatusNames = {{
    {DependencyStatus::Available, "Available"},
    {DependencyStatus::UnavailableDisabled, "UnavailableDisabled"},
    {DependencyStatus::UnavailableInvalid, "UnavailableInvalid"},
    {DependencyStatus::UnavailableMissing, "UnavailableMissing"},
    {DependencyStatus::UnavailablePermission, "UnavailablePermission"},
    {DependencyStatus::UnavailableUpdaterequired, "UnavailableUpdaterequired"},
    {DependencyStatus::UnavailableUpdating, "UnavailableUpdating"},
    {DependencyStatus::UnavailableOther, "UnavailableOther"},
}};

DependencyStatus FromName(const std::string& name)
{
    for (const auto& [status, text] : StatusNames)
        if (name == text)
            return status;
    Engine::Log::Error("Firebase stand-in: unknown dependency status \"" + name + "\" in the settings");
    return DependencyStatus::UnavailableOther;
}
} // namespace

std::string ToString(DependencyStatus status)
{
    for (const auto& [value, text] : StatusNames)
        if (value == status)
            return text;
    return "UnavailableOther";
}

FirebaseApp::FirebaseApp(const AnalyticsServicesSettings& settings) : settings_(settings) {}

FirebaseApp::~FirebaseApp()
{
    if (worker_.joinable())
        worker_.join();
}

void FirebaseApp::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> onDone)
{
    if (worker_.joinable())
        worker_.join();
    const DependencyStatus status = FromName(settings_.firebaseDependencyStatus);
    const auto wait = std::chrono::milliseconds(std::max(0, settings_.firebaseStartupMs));
    worker_ = std::thread(
        [onDone = std::move(onDone), status, wait]
        {
            std::this_thread::sleep_for(wait);
            onDone(status);
        });
}

} // namespace Sdk::Analytics
