#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace Engine::IO
{

// Whole-file reads and crash-safe writes: the data goes to a temporary file in the same
// folder, is flushed to disk, then renamed over the target, so a reader sees either the old
// file or the new one, never a torn one.
class AtomicFile
{
public:
    // Throws std::runtime_error naming the file when any step fails; the target is untouched then.
    static void Write(const std::filesystem::path& path, const std::string& contents);
    // Nothing when there is no regular file to read (missing, a folder, or unreadable).
    static std::optional<std::string> Read(const std::filesystem::path& path);

    // Called between the flushed temporary write and the rename; tests throw from it to
    // simulate a crash at the worst moment.
    static void SetBeforeRenameHook(std::function<void(const std::filesystem::path& temporary)> hook);
};

} // namespace Engine::IO
