#pragma once

#include <filesystem>

namespace Sdk
{

// Where the stand-ins of the outside services keep what they record and remember: "sdk" under
// the application's persistent data folder.
struct SdkFolder
{
    static std::filesystem::path Path();
};

} // namespace Sdk
