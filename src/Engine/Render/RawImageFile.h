#pragma once

#include "Engine/Render/Texture2D.h"

#include <string>

namespace Engine
{

// Uncompressed RGBA8 images for caches a device writes and reads back itself: reading one is a
// single file read, where decoding a PNG of the same image costs milliseconds. A short header
// (magic, width, height in the machine's byte order), then the texels in Texture2D's row order.
class RawImageFile
{
public:
    // False (and an error logged) when the file cannot be written; missing folders are created.
    // Written aside and renamed into place, so a reader never sees half a file.
    static bool Write(const std::string& path, const Texture2D& image);
    // Reads the texels straight into `image`, which must have the file's size. False when no file
    // is there; false and an error logged when it cannot be read, is not a whole image of this
    // format or has another size. After a false the texels are unspecified: callers repaint them.
    static bool ReadInto(const std::string& path, Texture2D& image);
};

} // namespace Engine
