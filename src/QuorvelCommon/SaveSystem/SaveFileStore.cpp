/*
 * Reads, replaces and sets aside files using POSIX calls and std::filesystem. Write puts the new
 * text in a temporary file, flushes and closes it, renames it over the target and then syncs the
 * folder; this order keeps the old file whole until the new one is complete on disk. Quarantine
 * renames a file to a free, time-stamped name. The class keeps no state between calls.
 */
#include "QuorvelCommon/SaveSystem/SaveFileStore.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <system_error>
#include <unistd.h>
#include <utility>

namespace QuorvelCommon::SaveSystem
{
namespace
{
// Call this directly after the failing call, since any later library call may change errno.
[[noreturn]] void ThrowErrno(const std::string& what, const std::filesystem::path& file)
{
    throw std::system_error(errno, std::generic_category(), what + " '" + file.string() + "'");
}

// Closes the descriptor unless it was handed over.
class FileDescriptor
{
public:
    explicit FileDescriptor(int descriptor) : descriptor_(descriptor) {}
    ~FileDescriptor()
    {
        if (descriptor_ >= 0)
            ::close(descriptor_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int Get() const { return descriptor_; }
    int Release() { return std::exchange(descriptor_, -1); }

private:
    int descriptor_;
};

void WriteAll(int descriptor, std::string_view text, const std::filesystem::path& file)
{
    while (!text.empty())
    {
        // write may accept only part of the text, so the loop continues with the remainder; a call
        // interrupted by a signal is simply repeated.
        const ssize_t written = ::write(descriptor, text.data(), text.size());
        if (written < 0)
        {
            if (errno == EINTR)
                continue;
            ThrowErrno("cannot write", file);
        }
        text.remove_prefix(static_cast<std::size_t>(written));
    }
}

// Makes the rename itself durable. Some file systems refuse to sync a folder; the file's own data
// is already on the disk then, so that refusal is not an error.
void SyncFolder(const std::filesystem::path& folder)
{
    // A file name without a folder has an empty parent path, which stands for the current folder.
    FileDescriptor descriptor(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (descriptor.Get() >= 0)
        ::fsync(descriptor.Get());
}

std::string UtcStamp()
{
    const auto now = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
    const auto day = std::chrono::floor<std::chrono::days>(now);
    const std::chrono::year_month_day date(day);
    const std::chrono::hh_mm_ss time(now - day);
    char text[32];
    // Zero padding gives each field a fixed width, so names with this stamp sort by time; 09:05:02
    // ends in "-090502".
    std::snprintf(text, sizeof text, "%04d%02u%02u-%02ld%02ld%02ld", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<long>(time.hours().count()), static_cast<long>(time.minutes().count()),
                  static_cast<long>(time.seconds().count()));
    return text;
}
} // namespace

bool SaveFileStore::Exists(const std::filesystem::path& file) const
{
    // symlink_status does not follow links, so a dangling link counts as existing and Quarantine
    // will not rename over it.
    return std::filesystem::exists(std::filesystem::symlink_status(file));
}

std::string SaveFileStore::Read(const std::filesystem::path& file) const
{
    std::ifstream stream(file, std::ios::binary);
    if (!stream)
        ThrowErrno("cannot open", file);
    std::ostringstream text;
    // An empty file makes this insertion set the fail bit on text, not on stream, so it is
    // returned as an empty string and not reported as an error.
    text << stream.rdbuf();
    if (stream.bad())
        ThrowErrno("cannot read", file);
    return std::move(text).str();
}

void SaveFileStore::CreateFolder(const std::filesystem::path& folder) const
{
    std::filesystem::create_directories(folder);
}

std::filesystem::path SaveFileStore::TemporaryPathOf(const std::filesystem::path& file)
{
    auto temporary = file;
    // Appends to the whole name, so "a.json" becomes "a.json.tmp". Staying in the same folder
    // keeps both names on one file system, which rename requires.
    temporary += ".tmp";
    return temporary;
}

void SaveFileStore::Write(const std::filesystem::path& file, std::string_view text)
{
    const auto temporary = TemporaryPathOf(file);
    // O_TRUNC lets a temporary file left by an interrupted write be reused.
    FileDescriptor descriptor(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (descriptor.Get() < 0)
        ThrowErrno("cannot create", temporary);
    try
    {
        WriteAll(descriptor.Get(), text, temporary);
        // Without this flush the rename could reach the disk before the data, and a power loss
        // could leave an empty or partial target.
        if (::fsync(descriptor.Get()) != 0)
            ThrowErrno("cannot flush", temporary);
        // Release comes first so that the destructor does not close the descriptor again, even
        // when close reports an error.
        if (::close(descriptor.Release()) != 0)
            ThrowErrno("cannot close", temporary);
        Replace(temporary, file);
    }
    catch (...)
    {
        // The error_code overload does not throw, so a failed removal cannot hide the original
        // error.
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        throw;
    }
    SyncFolder(file.parent_path());
}

void SaveFileStore::Replace(const std::filesystem::path& temporary, const std::filesystem::path& file)
{
    std::filesystem::rename(temporary, file);
}

std::filesystem::path SaveFileStore::Quarantine(const std::filesystem::path& file)
{
    auto base = file;
    base += ".corrupt-" + UtcStamp();
    auto target = base;
    // rename would silently replace an existing file, so taken names are skipped: the plain stamp
    // is tried first, then "-2", "-3" and so on.
    for (int attempt = 2; Exists(target); ++attempt)
    {
        target = base;
        target += "-" + std::to_string(attempt);
    }
    std::filesystem::rename(file, target);
    return target;
}

} // namespace QuorvelCommon::SaveSystem
