#include "Engine/Render/RawImageFile.h"
#include "Support/LogCapture.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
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
    RawImageFileTest()
    {
        std::string pattern = (fs::temp_directory_path() / "rawimage-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr)
            throw std::runtime_error("mkdtemp failed");
        dir_ = pattern;
    }
    ~RawImageFileTest() override { fs::remove_all(dir_); }

    static Texture2D Pattern()
    {
        Texture2D image(3, 5);
        for (std::size_t i = 0; i < image.Pixels().size(); ++i)
            image.MutablePixels()[i] = {static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(255 - i),
                                        static_cast<std::uint8_t>(i * 7), static_cast<std::uint8_t>(i * 13)};
        return image;
    }

    std::string Bytes(const fs::path& file) const
    {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }

    void Put(const fs::path& file, const std::string& bytes) const
    {
        std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
    }

    fs::path dir_;
};

TEST_F(RawImageFileTest, ReadsBackEveryTexelItWrote)
{
    const fs::path file = dir_ / "sub" / "image.rgba";
    const Texture2D written = Pattern();
    ASSERT_TRUE(RawImageFile::Write(file.string(), written));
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
    const std::string bytes = Bytes(good);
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
        Put(file, c.bytes);
        TestSupport::LogCapture log;
        Texture2D image(3, 5);
        EXPECT_FALSE(RawImageFile::ReadInto(file.string(), image));
        EXPECT_TRUE(log.ContainsError("bad.rgba"));
    }
}

} // namespace
