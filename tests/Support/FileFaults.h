#pragma once

#include "Engine/IO/AtomicFile.h"

#include <filesystem>
#include <string>

namespace TestSupport
{

// Makes one step of the atomic file layer fail with an errno for the files of one name (all files
// when the name is empty), for the lifetime of the object: the faults a test cannot make for real
// (a full disk, an I/O error, permissions that root ignores).
class FileFaults
{
public:
    FileFaults(Engine::IO::FileStep step, int error, std::string fileName = {});
    ~FileFaults();
    FileFaults(const FileFaults&) = delete;
    FileFaults& operator=(const FileFaults&) = delete;

    int Hits() const { return hits_; }

private:
    int hits_ = 0;
};

} // namespace TestSupport
