/*
 * Keeps the preferences as one JSON object in memory, loaded on first use and written back whole
 * after a change. Getters and setters alike reach it through Values(), which loads the file when
 * nothing is loaded yet or the data folder has changed. Setters change that object and then call
 * Persist(). A file that cannot be read, or cannot be moved away when it is corrupt, turns writing
 * off, so changes then last only in memory.
 */
#include "Engine/Core/Prefs.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"
#include "Engine/IO/AtomicFile.h"
#include "Engine/IO/FileError.h"
#include "Engine/IO/JsonError.h"
#include "Engine/IO/JsonReader.h"

#include <cstdint>
#include <filesystem>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>

namespace Engine
{
namespace
{
constexpr const char* FileName = "prefs.json";

struct Store
{
    // Empty until the first load and again after Reload(), which is what makes Values() read the
    // file.
    std::optional<nlohmann::ordered_json> values;
    std::string loadedFrom;
    bool readOnly = false; // the file could not be read or kept aside: never write over it
};

Store& S()
{
    static Store store;
    return store;
}

std::filesystem::path FilePath()
{
    return std::filesystem::path(Application::PersistentDataPath()) / FileName;
}

// A name beside the file that is not taken yet, so an earlier unreadable copy is never overwritten.
std::filesystem::path QuarantinePath(const std::string& path)
{
    std::filesystem::path candidate = path + ".corrupt";
    std::error_code ignored;
    // Tries prefs.json.corrupt first, then prefs.json.corrupt-2, prefs.json.corrupt-3 and so on.
    for (int n = 2; std::filesystem::exists(candidate, ignored); ++n)
        candidate = path + ".corrupt-" + std::to_string(n);
    return candidate;
}

nlohmann::ordered_json& Values()
{
    Store& s = S();
    const std::string path = FilePath().string();
    // The path must match as well, so a changed data folder loads its own file.
    if (s.values && s.loadedFrom == path)
        return *s.values;
    s.loadedFrom = path;
    // Set before anything can fail, so the early returns below hand out an empty object and
    // getters give their fallbacks.
    s.values = nlohmann::ordered_json::object();
    s.readOnly = false;
    std::optional<std::string> text;
    try
    {
        text = IO::AtomicFile::Read(path);
    }
    catch (const IO::FileError& e)
    {
        // Unreadable for now is not corrupt: the file stays as it is and this run never writes over it.
        s.readOnly = true;
        Log::Error(std::string(e.what()) +
                   "; stored preferences start with defaults and are not saved this run");
        return *s.values;
    }
    IO::AtomicFile::RemoveStaleTemporaries(path);
    if (!text)
        return *s.values;
    try
    {
        auto parsed = IO::JsonReader::Parse(*text);
        // Well-formed JSON such as [1, 2] has no keys to look up, so it is handled like a syntax
        // error.
        if (!parsed.is_object())
            throw IO::JsonError(std::string("expected an object, found ") + parsed.type_name());
        s.values = std::move(parsed);
    }
    catch (const IO::JsonError& e)
    {
        // Set aside, so the next change does not write over it.
        const std::filesystem::path kept = QuarantinePath(path);
        std::error_code moved;
        std::filesystem::rename(path, kept, moved);
        // A failed rename leaves the bad file in place, so writing is turned off; after a
        // successful one the next change creates a new file.
        s.readOnly = static_cast<bool>(moved);
        Log::Error("Stored preferences '" + path + "' are unreadable (" + e.what() + "); " +
                   (moved ? "could not set them aside (" + moved.message() + ") and will not write over them"
                          : "kept as '" + kept.string() + "'") +
                   ", starting with defaults");
    }
    return *s.values;
}

void Persist()
{
    // Setters call Values() first, so this flag already belongs to the current file.
    if (S().readOnly)
        return;
    try
    {
        IO::AtomicFile::Write(FilePath(), Values().dump(2));
    }
    catch (const std::exception& e)
    {
        Log::Error(std::string("Stored preferences not written: ") + e.what());
    }
}
} // namespace

int Prefs::GetInt(const std::string& key, int fallback)
{
    const auto& v = Values();
    auto it = v.find(key);
    if (it == v.end() || !it->is_number_integer())
        return fallback;
    // A value the file holds beyond the int range reads as absent rather than cut to 32 bits.
    if (it->is_number_unsigned())
        return it->get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())
                   ? it->get<int>()
                   : fallback;
    // Only negative numbers and values set through SetInt get here, since whole numbers parsed
    // from zero up are held as unsigned.
    const auto wide = it->get<std::int64_t>();
    return wide >= std::numeric_limits<int>::min() && wide <= std::numeric_limits<int>::max()
               ? static_cast<int>(wide)
               : fallback;
}

void Prefs::SetInt(const std::string& key, int value)
{
    Values()[key] = value;
    Persist();
}

float Prefs::GetFloat(const std::string& key, float fallback)
{
    const auto& v = Values();
    auto it = v.find(key);
    // Whole numbers count too: a stored 5 reads as 5.0, while the text "5" gives the fallback.
    return it != v.end() && it->is_number() ? it->get<float>() : fallback;
}

void Prefs::SetFloat(const std::string& key, float value)
{
    Values()[key] = value;
    Persist();
}

std::string Prefs::GetString(const std::string& key, const std::string& fallback)
{
    const auto& v = Values();
    auto it = v.find(key);
    return it != v.end() && it->is_string() ? it->get<std::string>() : fallback;
}

void Prefs::SetString(const std::string& key, const std::string& value)
{
    Values()[key] = value;
    Persist();
}

bool Prefs::HasKey(const std::string& key)
{
    return Values().contains(key);
}

void Prefs::DeleteKey(const std::string& key)
{
    if (Values().erase(key) > 0)
        Persist();
}

void Prefs::DeleteAll()
{
    Values() = nlohmann::ordered_json::object();
    Persist();
}

void Prefs::Reload()
{
    // Clears the read-only flag too, so a file that could not be read gets another try.
    S() = Store{};
}

} // namespace Engine
