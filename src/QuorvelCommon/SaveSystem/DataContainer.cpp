#include "QuorvelCommon/SaveSystem/DataContainer.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"
#include "Engine/IO/AtomicFile.h"
#include "QuorvelCommon/SaveSystem/RecordFormatError.h"
#include "QuorvelCommon/SaveSystem/SaveError.h"

#include <chrono>
#include <cstdio>
#include <stdexcept>

namespace QuorvelCommon::SaveSystem
{
namespace
{
bool Exists(const std::filesystem::path& file)
{
    return std::filesystem::exists(std::filesystem::symlink_status(file));
}

std::string UtcStamp()
{
    const auto now = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
    const auto day = std::chrono::floor<std::chrono::days>(now);
    const std::chrono::year_month_day date(day);
    const std::chrono::hh_mm_ss time(now - day);
    char text[32];
    std::snprintf(text, sizeof text, "%04d%02u%02u-%02ld%02ld%02ld", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<long>(time.hours().count()), static_cast<long>(time.minutes().count()),
                  static_cast<long>(time.seconds().count()));
    return text;
}

// Moves an unreadable file aside under a name not taken yet and returns that name.
std::filesystem::path Quarantine(const std::filesystem::path& file)
{
    std::string base = file.string();
    base.append(DataContainer::QuarantineMarker).append(UtcStamp());
    std::filesystem::path target = base;
    for (int attempt = 2; Exists(target); ++attempt)
        target = std::string(base).append("-").append(std::to_string(attempt));
    std::filesystem::rename(file, target);
    return target;
}
} // namespace

DataContainer::DataContainer() : DataContainer(Engine::Application::PersistentDataPath()) {}

DataContainer::DataContainer(const std::filesystem::path& persistentDataPath)
    : saveLocation_(persistentDataPath / SaveFolderName)
{
}

void DataContainer::Save()
{
    // Every record is tried, so that one failing file does not cost the others their progress, and
    // the error names each one that failed.
    std::string failures;
    for (const auto& entry : registeredSaveable_)
    {
        try
        {
            SaveContainer(*entry.record);
        }
        catch (const std::exception& error)
        {
            failures += (failures.empty() ? "" : "; ") + std::string(error.what());
        }
    }
    lastSaveSucceeded_ = failures.empty();
    if (!failures.empty())
        throw SaveError("Save failed, the previous files are kept: " + failures);
}

void DataContainer::LoadAll()
{
    for (const auto& entry : registeredSaveable_)
        Load(*entry.record);
}

std::filesystem::path DataContainer::GetContainerPath(const SaveableBase& record) const
{
    return saveLocation_ / (GetContainerName(record) + std::string(FileExtension));
}

std::string DataContainer::GetContainerName(const SaveableBase& record)
{
    return std::string(record.RecordType().ClassName());
}

SaveableBase* DataContainer::Find(std::type_index type) const
{
    for (const auto& entry : registeredSaveable_)
        if (entry.type == type)
            return entry.record.get();
    return nullptr;
}

void DataContainer::Load(SaveableBase& record)
{
    const auto path = GetContainerPath(record);
    Engine::IO::AtomicFile::RemoveStaleTemporaries(path);
    if (Exists(path))
        LoadSaveFile(record, path);
    else
        CreateNewSaveFile(record);
}

void DataContainer::LoadSaveFile(SaveableBase& record, const std::filesystem::path& path)
{
    record.InitDefaultData();
    // A file that cannot be read for now (FileError) is not corrupt: the error propagates, the file
    // stays as it is and the record stays unregistered.
    const auto text = Engine::IO::AtomicFile::Read(path);
    std::string reason = "it vanished while being read";
    if (text)
    {
        try
        {
            record.PopulateFrom(*text);
            return;
        }
        catch (const RecordFormatError& error)
        {
            reason = error.what();
        }
    }
    // The file is kept for recovery and the record starts over from its defaults, which the failed
    // read may have overwritten in part.
    record.InitDefaultData();
    std::filesystem::path kept;
    try
    {
        kept = Quarantine(path);
    }
    catch (const std::filesystem::filesystem_error& error)
    {
        throw std::runtime_error("Save file '" + path.string() + "' cannot be read (" + reason +
                                 ") nor kept aside (" + error.code().message() + "); left it untouched");
    }
    const std::string what = "Save file '" + path.string() + "' cannot be read (" + reason +
                             "); kept it as '" + kept.string() + "'";
    try
    {
        SaveContainer(record);
    }
    catch (const std::exception& error)
    {
        throw std::runtime_error(what + ", but no new file could be written: " + error.what());
    }
    Engine::Log::Error(what + " and wrote a new file with default values");
}

void DataContainer::CreateNewSaveFile(SaveableBase& record)
{
    record.InitDefaultData();
    SaveContainer(record);
}

// The write makes the save folder when it is missing (first start, or removed while the game ran).
void DataContainer::SaveContainer(const SaveableBase& record)
{
    Engine::IO::AtomicFile::Write(GetContainerPath(record), record.SerializeData());
}

} // namespace QuorvelCommon::SaveSystem
