/*
 * Shares the temporary folder and file helpers with these tests, and reads expected texts by name
 * from the source tree.
 */
#pragma once

#include "Support/TempFolder.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace QuorvelCommonTests
{

using TestSupport::ReadFile;
using TestSupport::TempFolder;
using TestSupport::WriteFile;

inline std::string Golden(std::string_view name)
{
    return ReadFile(std::filesystem::path(COBBLER_SOURCE_DIR) / "tests/QuorvelCommon/Golden" / name);
}

} // namespace QuorvelCommonTests
