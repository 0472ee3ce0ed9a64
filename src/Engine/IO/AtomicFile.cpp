#include "Engine/IO/AtomicFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <unistd.h>

namespace Engine::IO
{
namespace
{
std::function<void(const std::filesystem::path&)>& BeforeRename()
{
    static std::function<void(const std::filesystem::path&)> hook;
    return hook;
}

[[noreturn]] void Fail(const std::string& what, const std::filesystem::path& path)
{
    throw std::runtime_error(what + " '" + path.string() + "': " + std::strerror(errno));
}

void WriteAll(int fd, const std::string& contents, const std::filesystem::path& path)
{
    std::size_t written = 0;
    while (written < contents.size())
    {
        const ssize_t n = ::write(fd, contents.data() + written, contents.size() - written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            Fail("Cannot write", path);
        written += static_cast<std::size_t>(n);
    }
}
} // namespace

void AtomicFile::Write(const std::filesystem::path& path, const std::string& contents)
{
    if (path.has_parent_path())
        std::filesystem::create_directories(path.parent_path());
    std::filesystem::path temporary = path;
    temporary += ".tmp";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        Fail("Cannot create", temporary);
    try
    {
        WriteAll(fd, contents, temporary);
        if (::fsync(fd) != 0)
            Fail("Cannot flush", temporary);
    }
    catch (...)
    {
        ::close(fd);
        std::filesystem::remove(temporary);
        throw;
    }
    ::close(fd);
    if (auto& hook = BeforeRename())
        hook(temporary);
    if (std::rename(temporary.c_str(), path.c_str()) != 0)
    {
        const int error = errno;
        std::filesystem::remove(temporary);
        errno = error;
        Fail("Cannot replace", path);
    }
    // Make the rename itself durable.
    const auto folder = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    if (const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0)
    {
        ::fsync(dir);
        ::close(dir);
    }
}

std::optional<std::string> AtomicFile::Read(const std::filesystem::path& path)
{
    // A folder or device under the name opens as a stream but holds no file to read.
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error))
        return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

void AtomicFile::SetBeforeRenameHook(std::function<void(const std::filesystem::path&)> hook)
{
    BeforeRename() = std::move(hook);
}

} // namespace Engine::IO
