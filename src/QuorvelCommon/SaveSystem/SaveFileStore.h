#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace QuorvelCommon::SaveSystem
{

// File operations of the save folder. Failures throw std::system_error or
// std::filesystem::filesystem_error naming the file.
class SaveFileStore
{
public:
    virtual ~SaveFileStore() = default;

    bool Exists(const std::filesystem::path& file) const;
    std::string Read(const std::filesystem::path& file) const;
    void CreateFolder(const std::filesystem::path& folder) const;

    // Writes the text to a temporary file beside the target, flushes it to the disk and renames it
    // over the target, so that an interrupted write leaves the previous file whole.
    void Write(const std::filesystem::path& file, std::string_view text);

    // Moves a file that cannot be read aside, under a name that is not taken yet; returns that name.
    std::filesystem::path Quarantine(const std::filesystem::path& file);

    static std::filesystem::path TemporaryPathOf(const std::filesystem::path& file);

protected:
    // The last step of Write: the flushed temporary file replaces the target.
    virtual void Replace(const std::filesystem::path& temporary, const std::filesystem::path& file);
};

} // namespace QuorvelCommon::SaveSystem
