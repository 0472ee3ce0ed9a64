/*
 * Exercises AtomicFile against a real temporary folder: writes go to a uniquely named temporary
 * that is renamed over the target, and reads separate absent, empty and unreadable files. A hook
 * called just before the rename lets the test see the temporary's path.
 */
#include "Engine/IO/AtomicFile.h"
#include "Engine/IO/FileError.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace
{
using Engine::IO::AtomicFile;
namespace fs = std::filesystem;

class AtomicFileTest : public testing::Test
{
protected:
    AtomicFileTest()
    {
        // mkdtemp replaces the X's in place, so it needs a string it can write to, and dir_ takes
        // the finished name.
        std::string pattern = (fs::temp_directory_path() / "atomicfile-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr)
            throw std::runtime_error("mkdtemp failed");
        dir_ = pattern;
    }
    ~AtomicFileTest() override
    {
        // The hook is static and would outlive the test whose local variables its lambda captures.
        AtomicFile::SetBeforeRenameHook(nullptr);
        fs::remove_all(dir_);
    }

    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir_))
            names.push_back(entry.path().filename().string());
        return names;
    }

    fs::path dir_;
};

TEST_F(AtomicFileTest, EveryWriteGetsItsOwnTemporaryAndNeverFollowsAPlantedLink)
{
    const fs::path file = dir_ / "a.sav";
    const fs::path victim = dir_ / "victim";
    std::ofstream(victim) << "keep";
    // Writing through a link under this predictable name would overwrite the victim.
    fs::create_symlink(victim, dir_ / "a.sav.tmp");

    std::vector<fs::path> temporaries;
    AtomicFile::SetBeforeRenameHook([&](const fs::path& temporary) { temporaries.push_back(temporary); });
    AtomicFile::Write(file, "one");
    AtomicFile::Write(file, "two");

    ASSERT_EQ(temporaries.size(), 2u);
    EXPECT_NE(temporaries[0], temporaries[1]);
    for (const auto& temporary : temporaries)
    {
        EXPECT_EQ(temporary.parent_path(), dir_);
        EXPECT_TRUE(temporary.filename().string().starts_with("a.sav.tmp-")) << temporary;
    }
    EXPECT_EQ(AtomicFile::Read(file), "two");
    EXPECT_EQ(AtomicFile::Read(victim), "keep");

    AtomicFile::RemoveStaleTemporaries(file);
    EXPECT_EQ(Names().size(), 2u); // the file and the victim; the planted link is gone
    EXPECT_TRUE(fs::exists(victim));
}

TEST_F(AtomicFileTest, ReadTellsAMissingFileFromOneThatCannotBeRead)
{
    // Missing gives nullopt, while an existing file without content gives an empty string.
    EXPECT_EQ(AtomicFile::Read(dir_ / "missing"), std::nullopt);
    std::ofstream(dir_ / "empty");
    EXPECT_EQ(AtomicFile::Read(dir_ / "empty"), "");

    fs::create_directory(dir_ / "folder");
    // Opening a pipe for reading normally blocks until a writer appears, so Read has to refuse it
    // instead of hanging.
    ASSERT_EQ(::mkfifo((dir_ / "pipe").c_str(), 0600), 0);
    for (const char* name : {"folder", "pipe"})
    {
        try
        {
            AtomicFile::Read(dir_ / name);
            ADD_FAILURE() << name << " was read as a file";
        }
        catch (const Engine::IO::FileError& error)
        {
            // The message must name the path, so that a log shows which file failed.
            EXPECT_NE(std::string(error.what()).find((dir_ / name).string()), std::string::npos)
                << error.what();
        }
    }
}

} // namespace
