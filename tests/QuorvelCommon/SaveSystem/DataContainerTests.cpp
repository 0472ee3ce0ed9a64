/*
 * Tests the save container against real files: creating, loading and saving records, and what is
 * left on disk when a step fails. Registering a record either loads its file or writes one with
 * defaults, and a file with unreadable content is moved aside first. Save replaces each file
 * through a temporary one and a rename. Faults come from two places: a hook that runs just before
 * the rename, and injected errors in single file steps. The tests share one distinction: bad
 * content is kept aside and replaced, while a file that cannot be read at the moment is left where
 * it is.
 */
#include "Engine/IO/AtomicFile.h"
#include "Engine/IO/FileError.h"
#include "QuorvelCommon/SaveSystem/DataContainer.h"
#include "QuorvelCommon/SaveSystem/SampleRecord.h"
#include "QuorvelCommon/SaveSystem/SaveError.h"
#include "QuorvelCommon/TempFolder.h"
#include "QuorvelCommon/UserProfile/UserData.h"
#include "QuorvelCommon/UserProfile/UserInventory.h"
#include "Support/FileFaults.h"
#include "Support/LogCapture.h"

#include <algorithm>
#include <cerrno>
#include <gtest/gtest.h>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{
using QuorvelCommon::SaveSystem::DataContainer;
using QuorvelCommon::UserProfile::UserData;
using QuorvelCommon::UserProfile::UserInventory;
using QuorvelCommonTests::Golden;
using QuorvelCommonTests::ReadFile;
using QuorvelCommonTests::SampleProgress;
using QuorvelCommonTests::SampleRecord;
using QuorvelCommonTests::TempFolder;
using QuorvelCommonTests::WriteFile;
namespace fs = std::filesystem;

// Watches the atomic writes through the engine's before-rename hook: records which files get
// replaced and can fail one of them between the flushed temporary file and the rename, as a crash
// at that moment would.
class WriteObserver
{
public:
    WriteObserver()
    {
        Engine::IO::AtomicFile::SetBeforeRenameHook(
            [this](const fs::path& temporary)
            {
                // The stem drops the last extension, so "UserData.sav.tmp" becomes "UserData.sav",
                // the name that failOn and the expected lists use.
                const std::string file = temporary.stem().string();
                if (file == failOn)
                    throw std::runtime_error("interrupted before the rename");
                replaced.push_back(file);
            });
    }
    ~WriteObserver() { Engine::IO::AtomicFile::SetBeforeRenameHook(nullptr); }
    // The hook holds a pointer to this object, and the destructor of a copy would clear the hook
    // while the first object still needs it.
    WriteObserver(const WriteObserver&) = delete;
    WriteObserver& operator=(const WriteObserver&) = delete;

    std::vector<std::string> replaced;
    std::string failOn;
};

// A class whose file name leaves no room for the suffix of a kept copy: an unreadable file of it can
// be neither read nor moved aside.
inline const std::string LongClassName = "QuorvelCommonTests." + std::string(230, 'L');
// The file name is the part after the namespace, 230 letters plus ".sav", or 234 characters. That
// fits the usual limit of 255, and so does a temporary name, but the longer name of a kept copy
// does not.
class LongNamedRecord : public SampleRecord
{
public:
    // Built from LongClassName, which therefore has to be defined above it.
    static inline const QuorvelCommon::SaveSystem::RecordTypeName TypeName{LongClassName,
                                                                           "QuorvelCommonTests"};
    const QuorvelCommon::SaveSystem::RecordTypeName& RecordType() const override { return TypeName; }
};

class DataContainerTest : public testing::Test
{
protected:
    fs::path Saves() const { return folder_.Path() / "Saves"; }

    std::unique_ptr<DataContainer> MakeContainer() { return std::make_unique<DataContainer>(folder_.Path()); }

    // Registers the profile records the way the profile installer does.
    std::unique_ptr<DataContainer> MakeProfile()
    {
        auto container = MakeContainer();
        container->RegisterSaveable(std::make_unique<UserInventory>())
            .RegisterSaveable(std::make_unique<UserData>());
        return container;
    }

    // The golden files hold exactly these values in this order, so a change here needs new golden
    // files. The amounts cover zero, a fraction, a very small number and a negative one.
    static void Populate(DataContainer& container)
    {
        auto& inventory = container.GetData<UserInventory>();
        inventory.AddItem("coins", 100);
        inventory.AddItem("keys", 0);
        inventory.AddItem("boot_red", 1);
        inventory.AddItem("gems", 2.5);
        inventory.AddItem("dust", 1e-7);
        inventory.AddItem("debt", -3);
        auto& data = container.GetData<UserData>();
        // A two-byte UTF-8 character and double quotes, which have to come back unchanged from the
        // file.
        data.SetName("Zo\xC3\xAB \"the cobbler\"");
        data.EquippedItemIds().Set("current_item", "boot_red");
        data.EquippedItemIds().Set("laces", "default_item");
        data.SetLevel(12);
    }

    // Matches on the beginning of the name, because the part after ".corrupt-" differs from copy
    // to copy. The order of the result is that of the directory listing, which is not specified.
    std::vector<fs::path> QuarantinedFiles(const std::string& name) const
    {
        std::vector<fs::path> files;
        for (const auto& entry : fs::directory_iterator(Saves()))
            if (entry.path().filename().string().starts_with(name + ".corrupt-"))
                files.push_back(entry.path());
        return files;
    }

    WriteObserver writes_;
    TempFolder folder_;
};

TEST_F(DataContainerTest, FirstRegistrationCreatesTheFolderAndFilesWithDefaults)
{
    auto container = MakeProfile();

    EXPECT_EQ(container->SaveLocation(), Saves());
    // No test step called Save; registering the records wrote both files.
    EXPECT_EQ(ReadFile(Saves() / "UserInventory.sav"), Golden("UserInventory.default.sav"));
    EXPECT_EQ(ReadFile(Saves() / "UserData.sav"), Golden("UserData.default.sav"));
    EXPECT_EQ(container->GetData<UserData>().Name(), "Player");
    // The temporary file was renamed into place, so its name must be free again.
    EXPECT_FALSE(fs::exists(Saves() / "UserData.sav.tmp"));
}

TEST_F(DataContainerTest, PopulatedRecordsAreWrittenInTheFileFormAndReadBack)
{
    {
        auto container = MakeProfile();
        Populate(*container);
        container->Save();
    }
    EXPECT_EQ(ReadFile(Saves() / "UserInventory.sav"), Golden("UserInventory.populated.sav"));
    EXPECT_EQ(ReadFile(Saves() / "UserData.sav"), Golden("UserData.populated.sav"));

    auto reloaded = MakeProfile();
    const auto& inventory = reloaded->GetData<UserInventory>();
    EXPECT_EQ(inventory.GetItemCount("coins"), 100);
    // Compared without tolerance: the written text has to give back the very same double.
    EXPECT_EQ(inventory.GetItemCount("dust"), 1e-7);
    // The order in which Populate added the items, not an alphabetical one.
    EXPECT_EQ(inventory.InventoryItems().Keys(),
              (std::vector<std::string>{"coins", "keys", "boot_red", "gems", "dust", "debt"}));
    const auto& data = reloaded->GetData<UserData>();
    EXPECT_EQ(data.Name(), "Zo\xC3\xAB \"the cobbler\"");
    EXPECT_EQ(data.EquippedItemIds().At("current_item"), "boot_red");
    EXPECT_EQ(data.Level(), 12);

    // Nothing changed: saving again gives the very same bytes.
    reloaded->Save();
    EXPECT_EQ(ReadFile(Saves() / "UserData.sav"), Golden("UserData.populated.sav"));
    EXPECT_EQ(ReadFile(Saves() / "UserInventory.sav"), Golden("UserInventory.populated.sav"));
}

TEST_F(DataContainerTest, MissingMembersKeepDefaultsAndExtraMembersAreDroppedAtTheNextSave)
{
    // Written before the registration, so the record is loaded from it and no default file is
    // created. Name is absent and "Retired" is no member of the record.
    WriteFile(Saves() / "UserData.sav", R"({
  "$type": "QuorvelCommon.UserProfile.UserData, QuorvelCommon",
  "Level": 4,
  "Retired": {"$type": "Old.Thing, Old", "x": 1}
})");

    auto container = MakeProfile();
    const auto& data = container->GetData<UserData>();
    EXPECT_EQ(data.Name(), "Player");
    EXPECT_EQ(data.Level(), 4);

    // Loading skips the unknown member, and saving writes only what the record holds, so the
    // member disappears here and not earlier.
    container->Save();
    const std::string written = ReadFile(Saves() / "UserData.sav");
    EXPECT_EQ(written.find("Retired"), std::string::npos);
    EXPECT_NE(written.find("\"Level\": 4"), std::string::npos);
}

TEST_F(DataContainerTest, ReadingResetsToDefaultsThenMergesTheFile)
{
    WriteFile(Saves() / "SampleRecord.sav", R"({"count": 9, "progress": {"2": {"Value": 1}}})");
    auto container = MakeContainer();
    auto registered = std::make_unique<SampleRecord>();
    // Taken before the move, to show that the container keeps this very object.
    const SampleRecord* object = registered.get();
    container->RegisterSaveable(std::move(registered));

    auto& record = container->GetData<SampleRecord>();
    EXPECT_EQ(&record, object);
    EXPECT_EQ(record.text, "default");
    EXPECT_EQ(record.count, 9);
    // Key 1 comes from the defaults and key 2 from the file: entries are merged into the default
    // dictionary, which is not emptied first.
    EXPECT_EQ(record.progress.Keys(), (std::vector<std::int32_t>{1, 2}));

    // LoadAll reads the file again into the same object, from the defaults up.
    record.text = "changed in memory";
    record.progress.Set(7, SampleProgress{});
    // Names only the text, so whatever else changes must come from the defaults: the count falls
    // from 9 to 5, and keys 2 and 7 are dropped.
    WriteFile(Saves() / "SampleRecord.sav", R"({"text": "from disk"})");
    container->LoadAll();
    // References handed out by GetData stay valid across LoadAll, as `record` is used again below.
    EXPECT_EQ(&container->GetData<SampleRecord>(), object);
    EXPECT_EQ(record.text, "from disk");
    EXPECT_EQ(record.count, 5);
    EXPECT_EQ(record.progress.Keys(), (std::vector<std::int32_t>{1}));
}

TEST_F(DataContainerTest, SaveWritesRecordsInRegistrationOrder)
{
    auto container = MakeContainer();
    container->RegisterSaveable(std::make_unique<UserData>())
        .RegisterSaveable(std::make_unique<SampleRecord>())
        .RegisterSaveable(std::make_unique<UserInventory>());
    // Registration already wrote a default file for the three records; the list should cover the
    // Save only.
    writes_.replaced.clear();

    container->Save();

    // The expected order is not alphabetical, so it can come only from the registrations.
    EXPECT_EQ(writes_.replaced,
              (std::vector<std::string>{"UserData.sav", "SampleRecord.sav", "UserInventory.sav"}));
}

TEST_F(DataContainerTest, GetDataGivesTheRegisteredObjectSoChangesReachTheNextSave)
{
    auto container = MakeProfile();
    // Has to be a reference. Changes made through it are changes to the registered record.
    UserData& first = container->GetData<UserData>();
    UserData& second = container->GetData<UserData>();
    EXPECT_EQ(&first, &second);

    first.SetLevel(3);
    EXPECT_EQ(second.Level(), 3);
    EXPECT_EQ(ReadFile(Saves() / "UserData.sav"), Golden("UserData.default.sav")); // memory only so far
    container->Save();
    EXPECT_NE(ReadFile(Saves() / "UserData.sav").find("\"Level\": 3"), std::string::npos);
}

TEST_F(DataContainerTest, ContractErrorsNameTheFullClass)
{
    auto container = MakeProfile();
    // Changed in memory but not saved. If the failing registration read the file again, the level
    // would be back at its default of 0.
    container->GetData<UserData>().SetLevel(8);

    try
    {
        // Misuse by the caller is a logic_error, while trouble with files is reported through
        // other types.
        container->RegisterSaveable(std::make_unique<UserData>());
        FAIL() << "registering twice must fail";
    }
    catch (const std::logic_error& error)
    {
        EXPECT_STREQ(error.what(), "QuorvelCommon.UserProfile.UserData already exist in container.");
    }
    // The first record stays and was not loaded again.
    EXPECT_EQ(container->GetData<UserData>().Level(), 8);

    try
    {
        // Asking for a class does not register it, so a record has to be registered before its
        // first use.
        container->GetData<SampleRecord>();
        FAIL() << "an unregistered class must fail";
    }
    catch (const std::logic_error& error)
    {
        EXPECT_STREQ(error.what(), "not found QuorvelCommonTests.SampleRecord in container");
    }
}

TEST_F(DataContainerTest, UnreadableFilesAreKeptAsideAndReplacedWithDefaults)
{
    using namespace std::string_literals;
    // Empty, cut off, not text, not an object, wrong types at two depths, nesting far too deep
    // inside an unknown member, and data after a zero byte. The s suffix keeps the bytes behind
    // that zero; a plain literal would end there.
    const std::string contents[] = {
        "",
        "{\n  \"$type\": \"QuorvelCommon.UserProfile.UserData, QuorvelCommon\",\n  \"Na",
        "\x7f\x45\x4c\x46 binary",
        "[1, 2]",
        "{\"Name\": 42}",
        "{\"EquippedItemIds\": {\"slot\": 5}, \"Level\": 3}",
        "{\"Junk\": " + std::string(100000, '[') + std::string(100000, ']') + ", \"Level\": 3}",
        "{\"Level\": 3}\0{\"Level\": 4}"s,
    };
    for (const std::string& content : contents)
    {
        // A folder of its own for each content, so exactly one kept copy is expected per round.
        TempFolder folder;
        const fs::path saves = folder.Path() / "Saves";
        WriteFile(saves / "UserData.sav", content);

        // Placed before the registration, which is where the messages are logged.
        TestSupport::LogCapture log;
        DataContainer container(folder.Path());
        container.RegisterSaveable(std::make_unique<UserData>());

        // Defaults in memory, even where the bad file was applied partly before the fault.
        EXPECT_EQ(container.GetData<UserData>().Level(), 0) << content;
        // The entry "slot" of the wrong type must not leave anything behind in the dictionary.
        EXPECT_EQ(container.GetData<UserData>().EquippedItemIds().Count(), 0u);
        EXPECT_EQ(ReadFile(saves / "UserData.sav"), Golden("UserData.default.sav"));

        // Searched by hand because QuarantinedFiles looks in the fixture's folder, not in this
        // one.
        std::vector<fs::path> kept;
        for (const auto& entry : fs::directory_iterator(saves))
            if (entry.path().filename().string().starts_with("UserData.sav.corrupt-"))
                kept.push_back(entry.path());
        ASSERT_EQ(kept.size(), 1u) << content;
        // The copy holds the bad bytes unchanged, so its content can still be recovered by hand.
        EXPECT_EQ(ReadFile(kept[0]), content);
        // The log names both the original path and the kept copy.
        EXPECT_TRUE(log.ContainsError((saves / "UserData.sav").string()));
        EXPECT_TRUE(log.ContainsError(kept[0].string()));
    }
}

TEST_F(DataContainerTest, ARecordThatCannotBeLoadedStaysUnregisteredAndItsFileUntouched)
{
    // Built from the last part of the class name, as the container does it.
    const fs::path file = Saves() / (std::string(230, 'L') + ".sav");
    const std::string unreadable = "{\"count\": 7, \"text\": ";
    WriteFile(file, unreadable);
    auto container = MakeContainer();
    try
    {
        container->RegisterSaveable(std::make_unique<LongNamedRecord>());
        FAIL() << "a file that can be neither read nor kept aside must stop the registration";
    }
    catch (const std::runtime_error& error)
    {
        const std::string message = error.what();
        EXPECT_NE(message.find(file.string() + "' cannot be read"), std::string::npos) << message;
    }
    // A logic_error here means that the record is not registered, so the failure left no
    // half-loaded object behind.
    EXPECT_THROW(container->GetData<LongNamedRecord>(), std::logic_error);
    // The container has no record at this point, so saving must not replace the bad file with
    // defaults.
    container->Save();
    EXPECT_EQ(ReadFile(file), unreadable);

    // Likewise when the first file of a record cannot be written.
    writes_.failOn = "UserData.sav";
    // There is no UserData.sav yet, so registering has to write one, and the hook stops that just
    // before the rename.
    EXPECT_THROW(container->RegisterSaveable(std::make_unique<UserData>()), std::runtime_error);
    EXPECT_THROW(container->GetData<UserData>(), std::logic_error);
}

TEST_F(DataContainerTest, RepeatedCorruptionKeepsEveryBadFile)
{
    TestSupport::LogCapture log;
    WriteFile(Saves() / "UserData.sav", "first");
    // The returned container is dropped at once; registering the records is enough to move the bad
    // file aside and write a new one.
    MakeProfile();
    WriteFile(Saves() / "UserData.sav", "second");
    MakeProfile();

    const auto kept = QuarantinedFiles("UserData.sav");
    // Both runs follow each other closely, so the names of the copies must differ even then, or
    // the second would replace the first.
    ASSERT_EQ(kept.size(), 2u);
    std::vector<std::string> contents{ReadFile(kept[0]), ReadFile(kept[1])};
    // Sorted because the directory listing gives the copies in no fixed order.
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents, (std::vector<std::string>{"first", "second"}));
}

TEST_F(DataContainerTest, ASaveInterruptedBeforeTheRenameLeavesThePreviousFileWhole)
{
    auto container = MakeProfile();
    Populate(*container);
    container->Save();

    // Raises the coins from 100 to 150 in memory; the file still says 100.
    container->GetData<UserInventory>().AddItem("coins", 50);
    container->GetData<UserData>().SetLevel(99);
    // The inventory is registered first, so its failure comes before the turn of UserData, which
    // must be written all the same.
    writes_.failOn = "UserInventory.sav";
    EXPECT_THROW(container->Save(), QuorvelCommon::SaveSystem::SaveError);

    EXPECT_EQ(ReadFile(Saves() / "UserInventory.sav"), Golden("UserInventory.populated.sav"));
    // One failing record does not cost the next one its progress.
    EXPECT_NE(ReadFile(Saves() / "UserData.sav").find("\"Level\": 99"), std::string::npos);
    // Memory is unchanged, and the next save writes everything.
    EXPECT_EQ(container->GetData<UserInventory>().GetItemCount("coins"), 150);
    writes_.failOn.clear();
    // The failed record is written again without any new change to it.
    container->Save();
    EXPECT_NE(ReadFile(Saves() / "UserInventory.sav").find("\"coins\": 150.0"), std::string::npos);

    auto reloaded = MakeProfile();
    EXPECT_EQ(reloaded->GetData<UserInventory>().GetItemCount("coins"), 150);
}

TEST_F(DataContainerTest, LeftOverTemporaryFilesAreRemovedAndAPlantedLinkIsNeverFollowed)
{
    MakeProfile();
    // Two forms of left-over names, both with cut-off content as a crash in the middle of a write
    // would leave them.
    WriteFile(Saves() / "UserData.sav.tmp", "{\"Lev");
    WriteFile(Saves() / "UserData.sav.tmp-crashed1", "{\"Lev");
    const fs::path victim = folder_.Path() / "victim.txt";
    WriteFile(victim, "not a save");
    // A link under the temporary name: writing through it would overwrite the file it points to.
    fs::create_symlink(victim, Saves() / "UserInventory.sav.tmp");

    auto container = MakeProfile();
    // symlink_status looks at the name itself, so a link left there would be noticed too.
    EXPECT_FALSE(fs::exists(fs::symlink_status(Saves() / "UserData.sav.tmp")));
    EXPECT_FALSE(fs::exists(Saves() / "UserData.sav.tmp-crashed1"));
    // Creating a link fails if the name is taken, so this also shows that registration removed the
    // first one. It is placed again so that Save meets it as well.
    fs::create_symlink(victim, Saves() / "UserInventory.sav.tmp");
    container->GetData<UserData>().SetLevel(2);
    container->Save();

    EXPECT_NE(ReadFile(Saves() / "UserData.sav").find("\"Level\": 2"), std::string::npos);
    EXPECT_EQ(ReadFile(victim), "not a save");
    // Left-over temporary files are deleted and not treated as corrupt saves.
    EXPECT_TRUE(QuarantinedFiles("UserData.sav").empty());
}

// A fault of one file step, and the reason the error must give for it.
struct FaultCase
{
    // The fault is raised at this step of the file access.
    Engine::IO::FileStep step;
    int error;
    const char* reason;
};

// A file that cannot be read for the moment is no corrupt file: it stays where it is, the error names
// it and the reason, and the record stays out so that no save writes over it.
TEST_F(DataContainerTest, AFileThatCannotBeReadNowIsLeftInPlaceAndNotWrittenOver)
{
    using Engine::IO::FileStep;
    // The first three reasons are the system's own texts for the error codes. The last is a
    // message about the length that was read.
    const FaultCase cases[] = {
        {FileStep::Open, EACCES, "Permission denied"},
        {FileStep::Open, EMFILE, "Too many open files"},
        {FileStep::Read, EIO, "Input/output error"},
        {FileStep::ReadEnd, 1, "read 0 of its"},
    };
    {
        auto container = MakeProfile();
        Populate(*container);
        container->Save();
    }
    // The bytes every round is compared with, so a fault in one round cannot hide in the next.
    const std::string before = ReadFile(Saves() / "UserInventory.sav");
    for (const auto& c : cases)
    {
        auto container = MakeContainer();
        {
            // Limited to one file and to this block, so the later registration and Save run
            // without the fault.
            TestSupport::FileFaults fault(c.step, c.error, "UserInventory.sav");
            try
            {
                container->RegisterSaveable(std::make_unique<UserInventory>());
                // Unlike FAIL, this does not leave the test, so the remaining cases still run.
                ADD_FAILURE() << c.reason << ": the registration went through";
            }
            catch (const Engine::IO::FileError& error)
            {
                const std::string message = error.what();
                EXPECT_NE(message.find((Saves() / "UserInventory.sav").string()), std::string::npos)
                    << message;
                EXPECT_NE(message.find(c.reason), std::string::npos) << message;
            }
        }
        EXPECT_THROW(container->GetData<UserInventory>(), std::logic_error);
        // Another record is registered so that Save has something to write while the inventory
        // stays out.
        container->RegisterSaveable(std::make_unique<UserData>());
        container->Save();
        // Had the inventory been registered with defaults, this Save would have replaced the
        // player's items.
        EXPECT_EQ(ReadFile(Saves() / "UserInventory.sav"), before) << c.reason;
        EXPECT_TRUE(QuarantinedFiles("UserInventory.sav").empty()) << c.reason;
    }
}

// Read-only folder, full disk, failed flush: every record that failed is named with its reason, the
// previous files stay whole and no temporary is left behind.
TEST_F(DataContainerTest, AFailedSaveNamesEveryFailedFileAndKeepsThePreviousOnes)
{
    using Engine::IO::FileStep;
    const FaultCase cases[] = {
        {FileStep::Open, EROFS, "Read-only file system"},
        {FileStep::Write, ENOSPC, "No space left on device"},
        {FileStep::Flush, EIO, "Input/output error"},
        {FileStep::Close, EIO, "Input/output error"},
        {FileStep::Rename, EACCES, "Permission denied"},
    };
    auto container = MakeProfile();
    Populate(*container);
    container->Save();
    // Makes memory differ from the files, so a save that got through in spite of the fault would
    // show in the comparison below.
    container->GetData<UserData>().SetLevel(99);
    for (const auto& c : cases)
    {
        // No file name is given, so the fault meets both records, and it ends with the round.
        TestSupport::FileFaults fault(c.step, c.error);
        try
        {
            container->Save();
            ADD_FAILURE() << c.reason << ": the save reported success";
        }
        catch (const QuorvelCommon::SaveSystem::SaveError& error)
        {
            const std::string message = error.what();
            // Both paths must appear in one message, so the container has to go on after the first
            // failure and collect the rest.
            for (const char* file : {"UserInventory.sav", "UserData.sav"})
                EXPECT_NE(message.find((Saves() / file).string()), std::string::npos) << message;
            EXPECT_NE(message.find(c.reason), std::string::npos) << message;
        }
        EXPECT_EQ(ReadFile(Saves() / "UserInventory.sav"), Golden("UserInventory.populated.sav")) << c.reason;
        EXPECT_EQ(ReadFile(Saves() / "UserData.sav"), Golden("UserData.populated.sav")) << c.reason;
        // Just the two save files; a temporary file left behind would make it three.
        EXPECT_EQ(std::distance(fs::directory_iterator(Saves()), fs::directory_iterator()), 2) << c.reason;
        EXPECT_FALSE(container->LastSaveSucceeded());
    }
    // The last fault is gone by now, and a successful save must also turn the flag back.
    container->Save();
    EXPECT_TRUE(container->LastSaveSucceeded());
}

TEST_F(DataContainerTest, ACorruptFileOnAFullDiskIsReportedAsItHappened)
{
    WriteFile(Saves() / "UserData.sav", "{\"Lev");
    TestSupport::LogCapture log;
    // Only writing fails. Reading the bad file and moving it aside still work, so the trouble
    // begins with the new default file.
    TestSupport::FileFaults fault(Engine::IO::FileStep::Write, ENOSPC, "UserData.sav");
    auto container = MakeContainer();
    try
    {
        container->RegisterSaveable(std::make_unique<UserData>());
        ADD_FAILURE() << "the registration went through without a file";
    }
    catch (const std::runtime_error& error)
    {
        EXPECT_NE(std::string(error.what()).find("no new file could be written"), std::string::npos)
            << error.what();
    }
    // The log must not claim a new file that could not be written.
    EXPECT_FALSE(log.Contains("wrote a new file"));
    // The bad file was moved aside before the write failed, and its content must still be there in
    // the copy.
    ASSERT_EQ(QuarantinedFiles("UserData.sav").size(), 1u);
    EXPECT_EQ(ReadFile(QuarantinedFiles("UserData.sav")[0]), "{\"Lev");
}

} // namespace
