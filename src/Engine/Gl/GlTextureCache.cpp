/*
 * Keeps one GL texture per CPU texture, keyed by address, and brings it up to date when it is
 * bound. Bind decides between a full upload, a partial one and none; Upload sends the texels and
 * records the version that Bind compares next time. The weak pointer in each entry tells a live
 * texture from a dead one without keeping it alive. GL calls run in the constructor and destructor
 * too, so the context must be current for the cache's whole life.
 */
#include "Engine/Gl/GlTextureCache.h"

#include <algorithm>

namespace Engine::Gl
{
namespace
{
// Acts on the texture bound to the active unit, so the caller binds first.
void ApplySampling(FilterMode filter, WrapMode wrap)
{
    const GLint f = filter == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
    const GLint w = wrap == WrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, f);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, f);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, w);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, w);
}
} // namespace

GlTextureCache::GlTextureCache()
{
    static_assert(sizeof(Color32) == 4);
    glGenTextures(1, &white_);
    glBindTexture(GL_TEXTURE_2D, white_);
    const Color32 white{255, 255, 255, 255};
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, &white);
    ApplySampling(FilterMode::Point, WrapMode::Repeat);
}

GlTextureCache::~GlTextureCache()
{
    for (auto& [key, entry] : entries_)
        glDeleteTextures(1, &entry.id);
    glDeleteTextures(1, &white_);
}

// Leaves the given unit active and the texture bound to it, which Upload and ApplySampling rely
// on.
void GlTextureCache::Bind(const std::shared_ptr<Texture2D>& texture, int unit)
{
    glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
    if (!texture)
    {
        glBindTexture(GL_TEXTURE_2D, white_);
        return;
    }
    auto [it, added] = entries_.try_emplace(texture.get());
    Entry& entry = it->second;
    // The same address may hold a new texture once the old one is gone.
    const bool fresh = added || entry.source.lock() != texture;
    if (fresh)
    {
        // An entry whose old texture died keeps its GL name; the full upload redefines the
        // storage, so the new size may differ.
        if (!entry.id)
            glGenTextures(1, &entry.id);
        entry.source = texture;
        glBindTexture(GL_TEXTURE_2D, entry.id);
        Upload(*texture, entry, true);
    }
    else
    {
        glBindTexture(GL_TEXTURE_2D, entry.id);
        if (entry.version != texture->Version())
            Upload(*texture, entry, false);
    }
    // A fresh texture needs this even if its settings equal the entry's defaults: GL's own default
    // minifying filter expects mipmaps, and only level 0 is uploaded.
    if (fresh || entry.filter != texture->filter || entry.wrap != texture->wrap)
    {
        ApplySampling(texture->filter, texture->wrap);
        entry.filter = texture->filter;
        entry.wrap = texture->wrap;
    }
}

void GlTextureCache::Upload(Texture2D& texture, Entry& entry, bool whole)
{
    const int width = texture.Width();
    const int height = texture.Height();
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    if (whole)
    {
        glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
        glPixelStorei(GL_UNPACK_SKIP_PIXELS, 0);
        glPixelStorei(GL_UNPACK_SKIP_ROWS, 0);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     texture.Pixels().data());
        uploadedTexels_ += static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height);
    }
    else
    {
        PixelRect dirty = texture.DirtyRect();
        // A change without a rectangle (the rectangle was cleared elsewhere): send everything.
        if (dirty.Empty())
            dirty = {0, 0, width, height};
        // Clamps both edges, not the size: x = -4 with width 10 gives 0 to 6, so the part outside
        // the texture is dropped.
        const int x0 = std::clamp(dirty.x, 0, width);
        const int y0 = std::clamp(dirty.y, 0, height);
        const int x1 = std::clamp(dirty.x + dirty.width, 0, width);
        const int y1 = std::clamp(dirty.y + dirty.height, 0, height);
        if (x1 > x0 && y1 > y0)
        {
            // The pointer passed is the start of the whole image. Row length makes GL step by full
            // rows, and the skips move it to texel (x0, y0).
            glPixelStorei(GL_UNPACK_ROW_LENGTH, width);
            glPixelStorei(GL_UNPACK_SKIP_PIXELS, x0);
            glPixelStorei(GL_UNPACK_SKIP_ROWS, y0);
            glTexSubImage2D(GL_TEXTURE_2D, 0, x0, y0, x1 - x0, y1 - y0, GL_RGBA, GL_UNSIGNED_BYTE,
                            texture.Pixels().data());
            // Unpack state belongs to the context, not the texture, so leftover values would skew
            // later uploads.
            glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
            glPixelStorei(GL_UNPACK_SKIP_PIXELS, 0);
            glPixelStorei(GL_UNPACK_SKIP_ROWS, 0);
            uploadedTexels_ += static_cast<std::uint64_t>(x1 - x0) * static_cast<std::uint64_t>(y1 - y0);
        }
    }
    texture.ClearDirty();
    entry.version = texture.Version();
}

// Until this runs, the GPU copy of a destroyed texture stays allocated, unless a new texture at
// the same address takes it over.
void GlTextureCache::Collect()
{
    for (auto it = entries_.begin(); it != entries_.end();)
    {
        if (it->second.source.expired())
        {
            glDeleteTextures(1, &it->second.id);
            it = entries_.erase(it);
        }
        else
            ++it;
    }
}

} // namespace Engine::Gl
