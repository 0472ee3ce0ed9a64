/*
 * Stores a texture as a 16-byte header followed by its texels, and loads such a file into a
 * texture the caller has already sized. Both directions copy memory as it lies, so the layouts of
 * Header and Color32 are the file format. Failures to write, open or match a file are logged and
 * come back as false.
 */
#include "Engine/Render/RawImageFile.h"

#include "Engine/Core/Log.h"
#include "Engine/IO/AtomicFile.h"

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>

namespace Engine
{
namespace
{
constexpr std::array<char, 8> Magic{'C', 'B', 'L', 'R', 'G', 'B', 'A', '1'};

struct Header
{
    std::array<char, 8> magic;
    std::uint32_t width;
    std::uint32_t height;
};
// 8 + 4 + 4 bytes leave no room for padding, so the texels start at byte 16.
static_assert(sizeof(Header) == 16);
} // namespace

bool RawImageFile::Write(const std::string& path, const Texture2D& image)
{
    const Header header{Magic, static_cast<std::uint32_t>(image.Width()),
                        static_cast<std::uint32_t>(image.Height())};
    // With four-byte texels, a 4x2 image gives 32 bytes here and a file of 48.
    const std::size_t texelBytes = image.Pixels().size() * sizeof(Color32);
    std::string contents(sizeof header + texelBytes, '\0');
    std::memcpy(contents.data(), &header, sizeof header);
    std::memcpy(contents.data() + sizeof header, image.Pixels().data(), texelBytes);
    try
    {
        IO::AtomicFile::Write(path, contents);
    }
    catch (const std::exception& e)
    {
        Log::Error("Cannot write the image '" + path + "': " + e.what());
        return false;
    }
    return true;
}

bool RawImageFile::ReadInto(const std::string& path, Texture2D& image)
{
    std::error_code error;
    // A missing file returns without a log entry; the error_code overload reports a failed lookup
    // without throwing.
    if (!std::filesystem::exists(path, error))
        return false;
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), std::fclose);
    const auto fail = [&](const std::string& why)
    {
        Log::Error("Cannot read the image '" + path + "': " + why);
        return false;
    };
    if (!file)
        return fail(std::strerror(errno));
    Header header{};
    if (std::fread(&header, sizeof header, 1, file.get()) != 1 || header.magic != Magic)
        return fail("not a raw RGBA image");
    // The length check below can't replace this one: 4x2 and 2x4 images have equally long files.
    if (header.width != static_cast<std::uint32_t>(image.Width()) ||
        header.height != static_cast<std::uint32_t>(image.Height()))
        return fail(std::to_string(header.width) + "x" + std::to_string(header.height) +
                    " texels, expected " + std::to_string(image.Width()) + "x" +
                    std::to_string(image.Height()));
    auto& texels = image.MutablePixels();
    // Exactly the texels: a short file or one with bytes past them is not this image.
    if (std::fread(texels.data(), sizeof(Color32), texels.size(), file.get()) != texels.size() ||
        std::fgetc(file.get()) != EOF)
        return fail("the file is not one whole image");
    // The texels were filled through the pixel list, not SetPixel, so the change is recorded here.
    image.MarkAllDirty();
    return true;
}

} // namespace Engine
