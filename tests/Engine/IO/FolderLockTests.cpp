/*
 * Checks that a FolderLock is held by one object at a time, is released by its destructor, and
 * reports why a folder cannot be locked.
 */
#include "Engine/IO/FolderLock.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace
{
using Engine::IO::FolderLock;

TEST(FolderLock, OneHolderAtATimeAndFreeAgainWhenItGoes)
{
    std::string pattern = (std::filesystem::temp_directory_path() / "folderlock-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    const std::filesystem::path folder = pattern;
    {
        auto first = std::make_unique<FolderLock>(folder);
        EXPECT_EQ(first->Result(), FolderLock::Outcome::Held);
        // The rival lives in the same process, so the lock must tell holders apart per object, not
        // just per process.
        EXPECT_EQ(FolderLock(folder).Result(), FolderLock::Outcome::Busy);
        first.reset();
        EXPECT_EQ(FolderLock(folder).Result(), FolderLock::Outcome::Held);
    }
    const FolderLock missing(folder / "no" / "such");
    EXPECT_EQ(missing.Result(), FolderLock::Outcome::Unlockable);
    EXPECT_NE(missing.Reason().find("No such file or directory"), std::string::npos) << missing.Reason();
    std::filesystem::remove_all(folder);
}

} // namespace
