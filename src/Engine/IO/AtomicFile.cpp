/*
 * Writes a file by filling a temporary beside it and renaming that over the target, and reads a
 * file whole or not at all. Failures travel through errno: each system call, or the fault hook
 * standing in for it, sets errno, and Fail turns it into the text of a FileError. Code that runs
 * between a failure and its report therefore has to keep errno intact. The two hooks are
 * process-wide and unsynchronised, so they must be set while no read or write is running.
 */
#include "Engine/IO/AtomicFile.h"

#include "Engine/IO/FileError.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace Engine::IO
{
namespace
{
constexpr std::string_view TemporaryMarker = ".tmp";

// A function-local static is built on first use, so the hook can be set from another file's static
// initialiser.
std::function<void(const std::filesystem::path&)>& BeforeRename()
{
    static std::function<void(const std::filesystem::path&)> hook;
    return hook;
}

std::function<int(FileStep, const std::filesystem::path&)>& Faults()
{
    static std::function<int(FileStep, const std::filesystem::path&)> hook;
    return hook;
}

// False with errno set when the fault hook fails the step.
bool Allowed(FileStep step, const std::filesystem::path& file)
{
    // An empty hook, or one returning 0, lets the step go on to the real system call.
    if (const auto& hook = Faults())
        if (const int error = hook(step, file); error != 0)
        {
            errno = error;
            return false;
        }
    return true;
}

// Reads errno while building the message, so errno must still hold the cause when this is called.
[[noreturn]] void Fail(const char* verb, const std::filesystem::path& file, const std::string& what)
{
    throw FileError(std::string("Cannot ") + verb + " '" + file.string() + "': " + what + " (" +
                    std::strerror(errno) + ")");
}

// Owns a descriptor; closing on the error paths keeps errno of the failure.
class Descriptor
{
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor()
    {
        if (fd_ >= 0)
        {
            const int error = errno;
            ::close(fd_);
            errno = error;
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int Get() const { return fd_; }
    // Closes now; false with errno set when the close reports an error (a late write failure).
    bool Close()
    {
        const int fd = fd_;
        // Cleared before closing, so the destructor can't close the same number again after
        // another thread has been given it.
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

std::string RandomSuffix()
{
    static constexpr char letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    thread_local std::mt19937 random{std::random_device{}()};
    // The array has 36 characters and a closing NUL, so sizeof is 37 and the last valid index is
    // 37 - 2 = 35. The bounds of the distribution are inclusive.
    std::uniform_int_distribution<std::size_t> pick(0, sizeof letters - 2);
    std::string suffix(8, ' ');
    for (char& c : suffix)
        c = letters[pick(random)];
    return suffix;
}

// A new temporary beside the target, "<file>.tmp-<random>", created exclusively: an existing file or
// a planted link under the name makes the open fail and another name is tried.
int CreateTemporary(const std::filesystem::path& path, std::filesystem::path& temporary)
{
    for (int attempt = 0; attempt < 16; ++attempt)
    {
        temporary = path;
        temporary += std::string(TemporaryMarker) + "-" + RandomSuffix();
        if (!Allowed(FileStep::Open, path))
            return -1;
        const int fd =
            ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, 0644);
        // Only a name collision is worth another try; any other error would come back under a new
        // name too. After 16 collisions errno is still EEXIST for the caller's message.
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

void WriteAll(int fd, const std::string& contents, const std::filesystem::path& path)
{
    std::size_t written = 0;
    // A write may take fewer bytes than asked. If 6 of 10 are taken, the next call starts at
    // offset 6 with 4 left. Empty contents skip the loop and leave an empty file.
    while (written < contents.size())
    {
        const ssize_t n = Allowed(FileStep::Write, path)
                              ? ::write(fd, contents.data() + written, contents.size() - written)
                              : -1;
        if (n < 0 && errno == EINTR)
            continue;
        // A write that returns 0 sets no errno, so one is supplied; treating it as progress would
        // loop forever.
        if (n == 0)
            errno = EIO;
        if (n <= 0)
            Fail("write", path, "writing the temporary file failed");
        written += static_cast<std::size_t>(n);
    }
}

void WriteTemporary(int fd, const std::string& contents, const std::filesystem::path& path)
{
    WriteAll(fd, contents, path);
    // The data must reach the disk before the rename, or a power loss could leave the target's
    // name on a file with missing contents.
    if (!Allowed(FileStep::Flush, path) || ::fsync(fd) != 0)
        Fail("write", path, "flushing the temporary file failed");
}
} // namespace

void AtomicFile::Write(const std::filesystem::path& path, const std::string& contents)
{
    // A bare name such as "a.json" has no parent path, so the current folder is used.
    const auto folder = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    std::error_code madeFolder;
    std::filesystem::create_directories(folder, madeFolder);
    if (madeFolder)
    {
        errno = madeFolder.value();
        Fail("write", path, "its folder cannot be made");
    }
    std::filesystem::path temporary;
    Descriptor fd(CreateTemporary(path, temporary));
    if (fd.Get() < 0)
        Fail("write", path, "no temporary file can be created beside it");
    // From here on the temporary exists, so each failure, including an exception from the hook,
    // passes through the handler that deletes it.
    try
    {
        WriteTemporary(fd.Get(), contents, path);
        // Closed explicitly because the destructor discards the result, and a late write error
        // must stop the rename.
        if (!Allowed(FileStep::Close, path) || !fd.Close())
            Fail("write", path, "closing the temporary file failed");
        if (auto& hook = BeforeRename())
            hook(temporary);
        // Both names are in one folder and so normally on one file system, where rename replaces
        // the target in a single step.
        if (!Allowed(FileStep::Rename, path) || std::rename(temporary.c_str(), path.c_str()) != 0)
            Fail("write", path, "the temporary file cannot replace it");
    }
    catch (...)
    {
        // The unlink may change errno, so the value belonging to the original failure is put back.
        const int error = errno;
        ::unlink(temporary.c_str());
        errno = error;
        throw;
    }
    // Make the rename itself durable.
    if (const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0)
    {
        ::fsync(dir);
        ::close(dir);
    }
}

std::optional<std::string> AtomicFile::Read(const std::filesystem::path& path)
{
    // Non-blocking, so that a pipe planted under the name cannot stall the start.
    Descriptor fd(Allowed(FileStep::Open, path)
                      ? ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK)
                      : -1);
    if (fd.Get() < 0)
    {
        // Only a missing name counts as "no file"; every other open error throws.
        if (errno == ENOENT)
            return std::nullopt;
        Fail("read", path, "it cannot be opened");
    }
    struct stat status
    {
    };
    if (::fstat(fd.Get(), &status) != 0)
        Fail("read", path, "its size cannot be read");
    if (!S_ISREG(status.st_mode))
    {
        // fstat succeeded and set no errno, so a fitting one is chosen for the message.
        errno = S_ISDIR(status.st_mode) ? EISDIR : EINVAL;
        Fail("read", path, "it is not a regular file");
    }
    std::string text;
    text.reserve(static_cast<std::size_t>(status.st_size));
    std::array<char, 65536> chunk;
    for (;;)
    {
        ssize_t n = Allowed(FileStep::Read, path) ? ::read(fd.Get(), chunk.data(), chunk.size()) : -1;
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            Fail("read", path, "reading it failed");
        // The hook can turn a successful read into an early end of file; the size check after the
        // loop then catches it.
        if (n > 0 && !Allowed(FileStep::ReadEnd, path))
            n = 0;
        if (n == 0)
            break;
        text.append(chunk.data(), static_cast<std::size_t>(n));
    }
    // The size was taken before reading, so a file that shrank or grew meanwhile is refused as
    // well.
    if (text.size() != static_cast<std::size_t>(status.st_size))
    {
        errno = EIO;
        Fail("read", path,
             "read " + std::to_string(text.size()) + " of its " + std::to_string(status.st_size) + " bytes");
    }
    return text;
}

void AtomicFile::RemoveStaleTemporaries(const std::filesystem::path& path)
{
    const auto folder = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    const std::string prefix = path.filename().string() + std::string(TemporaryMarker);
    std::error_code error;
    // If the folder can't be opened, the iterator starts at its end and nothing is removed.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
    {
        // For "a.json" this matches "a.json.tmp" and "a.json.tmp-x1", but not "a.json.tmpl".
        const std::string name = entry.path().filename().string();
        // "<file>.tmp" of older builds, "<file>.tmp-<random>" of this one; never a folder.
        const bool temporary = name == prefix || (name.rfind(prefix + "-", 0) == 0);
        if (temporary && !entry.is_directory(error))
            std::filesystem::remove(entry.path(), error);
    }
}

void AtomicFile::SetBeforeRenameHook(std::function<void(const std::filesystem::path&)> hook)
{
    BeforeRename() = std::move(hook);
}

// Passing an empty function removes the hook.
void AtomicFile::SetFaultHook(std::function<int(FileStep, const std::filesystem::path&)> hook)
{
    Faults() = std::move(hook);
}

} // namespace Engine::IO
