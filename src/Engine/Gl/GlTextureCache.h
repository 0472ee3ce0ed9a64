#pragma once

#include "Engine/Render/Texture2D.h"

#include <cstdint>
#include <epoxy/gl.h>
#include <memory>
#include <unordered_map>

namespace Engine::Gl
{

// GPU copies of CPU textures. A texture is uploaded whole the first time; afterwards, when its
// Version() moved, only its dirty rectangle is uploaded and then cleared (live painting touches
// a small area per frame). Copies of textures that no longer exist are released by Collect.
class GlTextureCache
{
public:
    GlTextureCache();
    ~GlTextureCache();
    GlTextureCache(const GlTextureCache&) = delete;
    GlTextureCache& operator=(const GlTextureCache&) = delete;

    // Binds the texture's GPU copy (plain white for null) to the texture unit.
    void Bind(const std::shared_ptr<Texture2D>& texture, int unit);
    void Collect();

    // Texels uploaded since the cache was made; tests read it to see partial uploads.
    std::uint64_t UploadedTexels() const { return uploadedTexels_; }

private:
    struct Entry
    {
        std::weak_ptr<Texture2D> source;
        GLuint id = 0;
        std::uint64_t version = 0;
        FilterMode filter = FilterMode::Bilinear;
        WrapMode wrap = WrapMode::Clamp;
    };

    void Upload(Texture2D& texture, Entry& entry, bool whole);

    std::unordered_map<const Texture2D*, Entry> entries_;
    GLuint white_ = 0;
    std::uint64_t uploadedTexels_ = 0;
};

} // namespace Engine::Gl
