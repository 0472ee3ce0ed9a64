/*
 * Stores preferences of several kinds, then reads them back through the prefs.json file in the
 * persistent data folder. Prefs and that folder's path are static state, so the fixture points the
 * path at a temporary folder and reloads before each test, and undoes both afterwards. Tests
 * change the file either through the setters or by writing it directly, and use Reload to make the
 * next access start from the disk. A LogCapture shows which file problems were reported.
 */
#include "Engine/Core/Application.h"
#include "Engine/Core/Prefs.h"
#include "Engine/IO/AtomicFile.h"
#include "Support/FileFaults.h"
#include "Support/LogCapture.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>

namespace
{
class PrefsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        dir = std::filesystem::temp_directory_path() /
              ("cobbler-prefs-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Anything left by an aborted run would otherwise be read as saved preferences.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        previous = Engine::Application::PersistentDataPath();
        Engine::Application::SetPersistentDataPath(dir.string());
        // Comes after the path change, so that values held from the former folder are dropped and
        // the next access looks in this one.
        Engine::Prefs::Reload();
    }
    void TearDown() override
    {
        // The path goes back before the reload, and the folder is deleted last, when Prefs no
        // longer points to it.
        Engine::Application::SetPersistentDataPath(previous);
        Engine::Prefs::Reload();
        std::filesystem::remove_all(dir);
    }
    std::filesystem::path dir;
    std::string previous;
};
} // namespace

TEST_F(PrefsTest, ValuesSurviveAReloadAndKeepTheirKinds)
{
    Engine::Prefs::SetInt("isVibrationEnabledKey", 0);
    Engine::Prefs::SetFloat("volume", 0.25f);
    Engine::Prefs::SetString("language", "hi");
    Engine::Prefs::Reload();
    EXPECT_EQ(Engine::Prefs::GetInt("isVibrationEnabledKey", 1), 0);
    EXPECT_FLOAT_EQ(Engine::Prefs::GetFloat("volume"), 0.25f);
    EXPECT_EQ(Engine::Prefs::GetString("language"), "hi");
    // A key of another kind reads as the fallback rather than a converted value.
    EXPECT_EQ(Engine::Prefs::GetInt("language", 7), 7);
    Engine::Prefs::DeleteKey("volume");
    Engine::Prefs::Reload();
    // Deleting a key has to reach the file as well: the reload would bring "volume" back if only
    // the copy in memory had lost it.
    EXPECT_FALSE(Engine::Prefs::HasKey("volume"));
    EXPECT_TRUE(Engine::Prefs::HasKey("language"));
}

TEST_F(PrefsTest, AnUnreadableFileIsKeptAsideAndDefaultsApply)
{
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // next call. SetUp has already called Reload, yet this text is still noticed: the file is read
    // on first access, not by Reload.
    std::ofstream(dir / "prefs.json") << "{ not json";
    TestSupport::LogCapture log;
    EXPECT_EQ(Engine::Prefs::GetInt("isVibrationEnabledKey", 1), 1);
    EXPECT_TRUE(log.ContainsError("prefs.json"));
    EXPECT_TRUE(std::filesystem::exists(dir / "prefs.json.corrupt"));
    // The broken file has been moved away, so saving works again under the normal name.
    Engine::Prefs::SetInt("isVibrationEnabledKey", 0);
    Engine::Prefs::Reload();
    EXPECT_EQ(Engine::Prefs::GetInt("isVibrationEnabledKey", 1), 0);
}

TEST_F(PrefsTest, ASecondUnreadableFileDoesNotReplaceTheFirstKeptAside)
{
    TestSupport::LogCapture log;
    // The second text is valid JSON, but its top level is an array instead of an object, which
    // counts as unreadable too.
    for (const char* text : {"{ first", "[\"second\"]"})
    {
        std::ofstream(dir / "prefs.json") << text;
        Engine::Prefs::Reload();
        // This question triggers the load that moves the file aside. Without it the next round
        // would overwrite the text before Prefs had seen it.
        EXPECT_FALSE(Engine::Prefs::HasKey("anything"));
    }
    auto read = [](const std::filesystem::path& path)
    {
        std::ifstream in(path);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    EXPECT_EQ(read(dir / "prefs.json.corrupt"), "{ first");
    EXPECT_EQ(read(dir / "prefs.json.corrupt-2"), "[\"second\"]");
    EXPECT_TRUE(log.ContainsError("kept as '" + (dir / "prefs.json.corrupt-2").string() + "'"));
}

TEST_F(PrefsTest, IntegersBeyondTheIntRangeReadAsAbsent)
{
    std::ofstream(dir / "prefs.json") << R"({"big": 4294967297, "low": -4294967297, "ok": -5})";
    EXPECT_EQ(Engine::Prefs::GetInt("big", 1), 1);
    // -4294967297 is -(2^32 + 1); cutting it to 32 bits would give -1, so getting the fallback 1
    // shows that the range is checked.
    EXPECT_EQ(Engine::Prefs::GetInt("low", 1), 1);
    EXPECT_EQ(Engine::Prefs::GetInt("ok", 1), -5);
}

// Unreadable for now is not corrupt: the file stays, the error says why, and no change of this run
// is written over it.
TEST_F(PrefsTest, AFileThatCannotBeReadNowIsLeftInPlaceAndNeverWrittenOver)
{
    const auto read = [](const std::filesystem::path& path)
    {
        std::ifstream in(path);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    std::ofstream(dir / "prefs.json") << R"({"isVibrationEnabledKey": 0})";
    {
        // Simulates the refusal at the open step instead of changing permissions, which would not
        // stop a run as root. It ends with this block.
        TestSupport::FileFaults fault(Engine::IO::FileStep::Open, EACCES, "prefs.json");
        TestSupport::LogCapture log;
        EXPECT_EQ(Engine::Prefs::GetInt("isVibrationEnabledKey", 1), 1);
        EXPECT_TRUE(
            log.ContainsError((dir / "prefs.json").string() + "': it cannot be opened (Permission denied)"));
    }
    // The file could be opened again by now, but the failed load still counts until the next
    // Reload, so this change must not reach the disk.
    Engine::Prefs::SetInt("isVibrationEnabledKey", 1);
    EXPECT_EQ(read(dir / "prefs.json"), R"({"isVibrationEnabledKey": 0})");
    EXPECT_FALSE(std::filesystem::exists(dir / "prefs.json.corrupt"));

    // A folder where the file should be cannot be read as a file, even by root.
    std::filesystem::remove(dir / "prefs.json");
    std::filesystem::create_directories(dir / "prefs.json");
    Engine::Prefs::Reload();
    // Starts after Reload, so the error has to come from SetInt.
    TestSupport::LogCapture log;
    Engine::Prefs::SetInt("isVibrationEnabledKey", 1);
    EXPECT_TRUE(log.ContainsError("it is not a regular file"));
    EXPECT_TRUE(std::filesystem::is_directory(dir / "prefs.json"));
}

TEST_F(PrefsTest, HostileFilesAreSetAsideWithoutCrashing)
{
    using namespace std::string_literals;
    // The first text nests 100000 arrays, enough to exhaust the stack of a parser that recurses
    // per level. The second has a zero byte after a complete object; the s suffix keeps that byte
    // and the tail, where a plain literal would end at the zero and leave valid JSON.
    const std::string texts[] = {
        "{\"a\": " + std::string(100000, '[') + std::string(100000, ']') + ", \"b\": 1}",
        "{\"isVibrationEnabledKey\": 0}\0garbage"s,
    };
    for (const std::string& text : texts)
    {
        // Frees the name for this round; otherwise the file kept from the round before would
        // satisfy the last check.
        std::filesystem::remove(dir / "prefs.json.corrupt");
        std::ofstream(dir / "prefs.json", std::ios::binary) << text;
        Engine::Prefs::Reload();
        TestSupport::LogCapture log;
        EXPECT_EQ(Engine::Prefs::GetInt("isVibrationEnabledKey", 1), 1);
        EXPECT_TRUE(log.ContainsError("prefs.json"));
        EXPECT_TRUE(std::filesystem::exists(dir / "prefs.json.corrupt"));
    }
}
