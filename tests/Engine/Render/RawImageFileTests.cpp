/*
 * Checks that RawImageFile restores an image exactly, treats a missing file as an ordinary case
 * and rejects damaged ones. The tests write into a temporary folder and capture the log to tell a
 * silent refusal from a reported one.
 */
#include "Engine/Render/RawImageFile.h"
#include "Support/LogCapture.h"
#include "Support/TempFolder.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace
{
using Engine::Color32;
using Engine::RawImageFile;
using Engine::Texture2D;
namespace fs = std::filesystem;

class RawImageFileTest : public testing::Test
{
protected:
    // Gives each of the 15 texels different values in its channels, so mixed-up texels or channels
    // show. The last one, i = 14, is 14, 241, 98, 182.
    static Texture2D Pattern()
    {
        Texture2D image(3, 5);
        for (std::size_t i = 0; i < image.Pixels().size(); ++i)
            image.MutablePixels()[i] = {static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(255 - i),
                                        static_cast<std::uint8_t>(i * 7), static_cast<std::uint8_t>(i * 13)};
        return image;
    }

    TestSupport::TempFolder folder_;
    // Refers to folder_, so it must be declared after it.
    const fs::path& dir_ = folder_.Path();
};

TEST_F(RawImageFileTest, ReadsBackEveryTexelItWrote)
{
    // The test never creates "sub" itself, yet expects the write to succeed.
    const fs::path file = dir_ / "sub" / "image.rgba";
    const Texture2D written = Pattern();
    ASSERT_TRUE(RawImageFile::Write(file.string(), written));
    // Starts from zeros, so texels that were not filled in would fail the comparison.
    Texture2D read(3, 5, {0, 0, 0, 0});
    ASSERT_TRUE(RawImageFile::ReadInto(file.string(), read));
    EXPECT_EQ(read.Pixels(), written.Pixels());
}

TEST_F(RawImageFileTest, NoFileIsNoImageAndNoError)
{
    TestSupport::LogCapture log;
    Texture2D image(3, 5);
    EXPECT_FALSE(RawImageFile::ReadInto((dir_ / "missing.rgba").string(), image));
    EXPECT_TRUE(log.Lines().empty());
}

// Whatever a crash, another build or a bad disk left there is refused with an error, never taken
// for texels.
TEST_F(RawImageFileTest, RefusesFilesThatAreNotOneWholeImageOfTheSize)
{
    const fs::path good = dir_ / "good.rgba";
    ASSERT_TRUE(RawImageFile::Write(good.string(), Pattern()));
    // The bad files are cut or altered copies of a good one, so each tests a single fault.
    const std::string bytes = TestSupport::ReadFile(good);
    std::string otherMagic = bytes;
    otherMagic[0] = 'X';
    std::string otherSize = bytes;
    otherSize[8] = 4; // four texels wide
    const struct
    {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"header only", bytes.substr(0, 16)},
        {"one byte short", bytes.substr(0, bytes.size() - 1)},
        {"one byte over", bytes + "!"},
        {"another magic", otherMagic},
        {"another size", otherSize},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        const fs::path file = dir_ / "bad.rgba";
        TestSupport::WriteFile(file, c.bytes);
        TestSupport::LogCapture log;
        // Has the size of the good file, so a refusal can only come from the file's contents.
        Texture2D image(3, 5);
        EXPECT_FALSE(RawImageFile::ReadInto(file.string(), image));
        EXPECT_TRUE(log.ContainsError("bad.rgba"));
    }
}

} // namespace
