/*
 * Appends "sdk" to the persistent data path without creating the folder.
 */
#include "Sdk/SdkFolder.h"

#include "Engine/Core/Application.h"

namespace Sdk
{

std::filesystem::path SdkFolder::Path()
{
    return std::filesystem::path(Engine::Application::PersistentDataPath()) / "sdk";
}

} // namespace Sdk
