#include "QuorvelCommon/SaveSystem/DataContainer.h"

#include "Engine/Core/Log.h"
#include "QuorvelCommon/SaveSystem/RecordFormatError.h"

#include <exception>

namespace QuorvelCommon::SaveSystem
{

DataContainer::DataContainer(const std::filesystem::path& persistentDataPath, std::unique_ptr<SaveFileStore> store)
    : saveLocation_(persistentDataPath / SaveFolderName), store_(std::move(store))
{
    if (store_ == nullptr)
        store_ = std::make_unique<SaveFileStore>();
}

void DataContainer::Save()
{
    // The folder normally exists since every record was loaded; it is made again in case it was
    // removed while the game ran, so that the save does not fail for it.
    if (!registeredSaveable_.empty())
        store_->CreateFolder(saveLocation_);
    for (const auto& entry : registeredSaveable_)
        SaveContainer(*entry.record);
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
    if (store_->Exists(path))
        LoadSaveFile(record, path);
    else
        CreateNewSaveFile(record, path);
}

void DataContainer::LoadSaveFile(SaveableBase& record, const std::filesystem::path& path)
{
    record.InitDefaultData();
    std::string reason;
    try
    {
        record.PopulateFrom(store_->Read(path));
        return;
    }
    catch (const RecordFormatError& error)
    {
        reason = error.what();
    }
    catch (const std::system_error& error)
    {
        reason = error.what();
    }
    // The file is kept for recovery and the record starts over from its defaults, which may have been
    // partly overwritten by the failed read.
    const auto kept = store_->Quarantine(path);
    Engine::Log::Error("Save file '" + path.string() + "' cannot be read (" + reason + "); kept it as '" +
                       kept.string() + "' and wrote a new file with default values");
    record.InitDefaultData();
    store_->Write(path, record.SerializeData());
}

void DataContainer::CreateNewSaveFile(SaveableBase& record, const std::filesystem::path& path)
{
    store_->CreateFolder(saveLocation_);
    record.InitDefaultData();
    store_->Write(path, record.SerializeData());
}

void DataContainer::SaveContainer(const SaveableBase& record)
{
    store_->Write(GetContainerPath(record), record.SerializeData());
}

} // namespace QuorvelCommon::SaveSystem
