/*
 * Converts between RGBA8 textures and image files with the stb libraries, reversing the row order
 * each way. Write flips into a scratch buffer, encodes that into a string and hands it to
 * AtomicFile, while Read decodes and flips straight into the new texture.
 */
#include "Engine/Render/PngFile.h"

#include "Engine/Core/Log.h"
#include "Engine/IO/AtomicFile.h"

#include <cstring>
#include <filesystem>
#include <stb_image.h>
#include <stb_image_write.h>
#include <vector>

namespace Engine
{

bool PngFile::Write(const std::string& path, const Texture2D& image)
{
    const int width = image.Width();
    const int height = image.Height();
    const auto rowBytes = static_cast<std::size_t>(width) * 4;
    std::vector<unsigned char> rows(rowBytes * static_cast<std::size_t>(height));
    const auto* source = reinterpret_cast<const unsigned char*>(image.Pixels().data());
    // With a height of 3, source row 0 lands in row 2, row 1 stays and row 2 lands in row 0.
    for (int y = 0; y < height; ++y)
        std::memcpy(&rows[static_cast<std::size_t>(height - 1 - y) * rowBytes],
                    source + static_cast<std::size_t>(y) * rowBytes, rowBytes);
    // Encoded in memory, then written by us: stb's own file writing drops the reason of a failure
    // and ignores failed writes.
    std::string encoded;
    // Appends, so it does not matter whether stb delivers the file in one piece or several.
    const auto append = [](void* target, void* data, int size)
    {
        static_cast<std::string*>(target)->append(static_cast<const char*>(data),
                                                  static_cast<std::size_t>(size));
    };
    if (!stbi_write_png_to_func(append, &encoded, width, height, 4, rows.data(), static_cast<int>(rowBytes)))
    {
        Log::Error("Cannot encode the PNG file '" + path + "'");
        return false;
    }
    try
    {
        IO::AtomicFile::Write(path, encoded);
    }
    catch (const std::exception& e)
    {
        Log::Error("Cannot write the PNG file '" + path + "': " + e.what());
        return false;
    }
    return true;
}

std::unique_ptr<Texture2D> PngFile::Read(const std::string& path)
{
    int width = 0;
    int height = 0;
    int channels = 0;
    // The final 4 asks for RGBA whatever the file holds; channels receives the file's own count,
    // which is not used here.
    unsigned char* data = stbi_load(path.c_str(), &width, &height, &channels, 4);
    if (!data)
    {
        Log::Error("Cannot read the image '" + path + "': " + stbi_failure_reason());
        return nullptr;
    }
    auto image = std::make_unique<Texture2D>(width, height);
    // The texture is named after the file with its extension: "art/wood.png" gives "wood.png".
    image->name = std::filesystem::path(path).filename().string();
    const auto rowBytes = static_cast<std::size_t>(width) * 4;
    auto* target = reinterpret_cast<unsigned char*>(image->MutablePixels().data());
    for (int y = 0; y < height; ++y)
        std::memcpy(target + static_cast<std::size_t>(y) * rowBytes,
                    data + static_cast<std::size_t>(height - 1 - y) * rowBytes, rowBytes);
    // The decoded buffer belongs to stb and is released with its own function, once the rows are
    // copied.
    stbi_image_free(data);
    image->MarkAllDirty();
    return image;
}

} // namespace Engine
