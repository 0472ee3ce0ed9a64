#pragma once

#include <filesystem>
#include <string>

namespace Engine::IO
{

// An advisory lock on a file in a folder, held for the object's lifetime, so that two processes
// never write the same data folder at once. The system drops the lock when the process ends, however
// it ends, so a crash never leaves the folder locked.
class FolderLock
{
public:
    static constexpr const char* FileName = "instance.lock";

    enum class Outcome
    {
        Held,       // this process holds the folder
        Busy,       // another process holds it
        Unlockable, // no lock file can be made or opened (a read-only folder): nobody can write there
    };

    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    Outcome Result() const { return outcome_; }
    // Why the lock could not be made, for Unlockable.
    const std::string& Reason() const { return reason_; }

private:
    int fd_ = -1;
    Outcome outcome_ = Outcome::Unlockable;
    std::string reason_;
};

} // namespace Engine::IO
