#pragma once

#include "QuorvelCommon/SaveSystem/SaveableBase.h"

#include <concepts>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace QuorvelCommon::SaveSystem
{

template <class T>
concept SaveableRecord = std::derived_from<T, SaveableBase> && requires
{
    {
        T::TypeName
        } -> std::convertible_to<RecordTypeName>;
};

// Keeps every record that survives a restart, one file per record in the save folder, named after the
// record's class. Registering a record loads it at once (or creates its file from the defaults);
// afterwards every caller works on that one object, and Save() writes all records back.
class DataContainer
{
public:
    static constexpr std::string_view FileExtension = ".sav";
    static constexpr std::string_view SaveFolderName = "Saves";

    // The save folder is "Saves" under the application's persistent data folder.
    DataContainer();
    explicit DataContainer(const std::filesystem::path& persistentDataPath);
    DataContainer(const DataContainer&) = delete;
    DataContainer& operator=(const DataContainer&) = delete;

    // Registers the record under the class T and loads it. Throws std::logic_error
    // "<full class name> already exist in container." when T is registered already; the first
    // record stays and nothing is loaded. When the load fails (the file cannot be read for now, or can
    // be neither parsed nor kept aside, or the new file cannot be written) the error propagates, the
    // file stays as it was and T stays unregistered.
    template <SaveableRecord T> DataContainer& RegisterSaveable(std::unique_ptr<T> saveable)
    {
        if (saveable == nullptr)
            throw std::invalid_argument("RegisterSaveable: no record given for " +
                                        std::string(RecordTypeName(T::TypeName).fullName));
        if (Find(typeid(T)) != nullptr)
            throw std::logic_error(std::string(RecordTypeName(T::TypeName).fullName) +
                                   " already exist in container.");
        SaveableBase& record = *saveable;
        registeredSaveable_.push_back({typeid(T), std::move(saveable)});
        try
        {
            Load(record);
        }
        catch (...)
        {
            // A record that could not be loaded stays out, so that no later Save() writes over a
            // file that may still hold the player's data.
            registeredSaveable_.pop_back();
            throw;
        }
        return *this;
    }

    // The registered record of class T. Throws std::logic_error "not found <full class name> in
    // container" when there is none.
    template <SaveableRecord T> T& GetData() const
    {
        SaveableBase* record = Find(typeid(T));
        if (record == nullptr)
            throw std::logic_error("not found " + std::string(RecordTypeName(T::TypeName).fullName) +
                                   " in container");
        return static_cast<T&>(*record);
    }

    // Writes every record, in registration order; each file is replaced atomically, so an interrupted
    // save leaves the previous file whole. When records fail, the others are still written and a
    // SaveError names every failed file with its reason; the records in memory stay as they are.
    void Save();
    // False once a Save() failed, until a later one wrote every record: a process ending now would
    // lose what memory holds.
    bool LastSaveSucceeded() const { return lastSaveSucceeded_; }
    // Reads every record again from its file, in registration order.
    void LoadAll();

    const std::filesystem::path& SaveLocation() const { return saveLocation_; }
    std::filesystem::path GetContainerPath(const SaveableBase& record) const;
    static std::string GetContainerName(const SaveableBase& record);
    // The names given to unreadable files kept for recovery: "<file>.corrupt-<UTC time>[-n]".
    static constexpr std::string_view QuarantineMarker = ".corrupt-";

private:
    struct Entry
    {
        std::type_index type;
        std::unique_ptr<SaveableBase> record;
    };

    SaveableBase* Find(std::type_index type) const;
    void Load(SaveableBase& record);
    void LoadSaveFile(SaveableBase& record, const std::filesystem::path& path);
    void CreateNewSaveFile(SaveableBase& record);
    void SaveContainer(const SaveableBase& record);

    std::filesystem::path saveLocation_;
    std::vector<Entry> registeredSaveable_;
    bool lastSaveSucceeded_ = true;
};

} // namespace QuorvelCommon::SaveSystem
