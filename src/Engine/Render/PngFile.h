#pragma once

#include "Engine/Render/Texture2D.h"

#include <memory>
#include <string>

namespace Engine
{

// PNG files of RGBA8 images. Texture rows run bottom to top, PNG rows top to bottom; both
// functions flip, so a frame read back from the renderer is written upright.
class PngFile
{
public:
    // False (and an error logged) when the file cannot be written; missing folders are created.
    static bool Write(const std::string& path, const Texture2D& image);
    // Null (and an error logged) when the file is missing or not an image.
    static std::unique_ptr<Texture2D> Read(const std::string& path);
};

} // namespace Engine
