#include "Engine/IO/FolderLock.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace Engine::IO
{
namespace
{
std::string Describe(const std::filesystem::path& file)
{
    // Built by appending: gcc 12 warns wrongly on a chain of + starting with a short literal.
    std::string reason(1, '\'');
    reason.append(file.string()).append("': ").append(std::strerror(errno));
    return reason;
}
} // namespace

FolderLock::FolderLock(const std::filesystem::path& folder)
{
    const auto file = folder / FileName;
    constexpr int flags = O_CLOEXEC | O_NOFOLLOW | O_NOCTTY;
    fd_ = ::open(file.c_str(), O_RDWR | O_CREAT | flags, 0644);
    if (fd_ < 0 && (errno == EACCES || errno == EROFS || errno == EPERM))
        fd_ = ::open(file.c_str(), O_RDONLY | flags); // a lock file made earlier, in a folder now read-only
    if (fd_ < 0)
    {
        reason_ = Describe(file);
        return;
    }
    int result = 0;
    do
        result = ::flock(fd_, LOCK_EX | LOCK_NB);
    while (result != 0 && errno == EINTR);
    if (result == 0)
        outcome_ = Outcome::Held;
    else if (errno == EWOULDBLOCK)
        outcome_ = Outcome::Busy;
    else
        reason_ = Describe(file);
}

FolderLock::~FolderLock()
{
    if (fd_ >= 0)
        ::close(fd_);
}

} // namespace Engine::IO
