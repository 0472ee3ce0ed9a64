#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace Engine::IO
{

// The system calls of AtomicFile that tests can make fail.
enum class FileStep
{
    Open,    // opening a file to read, or creating the temporary file
    Read,    // one read call
    ReadEnd, // a read call reporting the end of the file early (a short read)
    Write,   // one write call
    Flush,   // flushing the temporary file to the disk
    Close,   // closing the temporary file
    Rename,  // moving the temporary over the target
};

// Whole-file reads and crash-safe writes: the data goes to a temporary file in the same
// folder, is flushed to disk, then renamed over the target, so a reader sees either the old
// file or the new one, never a torn one.
class AtomicFile
{
public:
    // Throws FileError naming the file and the reason when any step fails; the target is untouched
    // then. The temporary file gets a name of its own, created exclusively (never an existing file or
    // a planted link), so two writers never share one.
    static void Write(const std::filesystem::path& path, const std::string& contents);
    // Nothing when no file exists under the name. Throws FileError when something is there that
    // cannot be read whole (no permission, a folder, an I/O error, a short read), so that callers
    // never take part of a file, or no file, for its contents.
    static std::optional<std::string> Read(const std::filesystem::path& path);
    // Removes temporary files that an interrupted write of the file left beside it. Only for the
    // process that owns the folder: another writer's temporary would go too.
    static void RemoveStaleTemporaries(const std::filesystem::path& path);

    // Called between the flushed temporary write and the rename; tests throw from it to
    // simulate a crash at the worst moment.
    static void SetBeforeRenameHook(std::function<void(const std::filesystem::path& temporary)> hook);
    // Called before each step with the file being read or written; a non-zero result is the errno
    // the step fails with. Tests use it for faults that cannot be made for real.
    static void SetFaultHook(std::function<int(FileStep step, const std::filesystem::path& file)> hook);
};

} // namespace Engine::IO
