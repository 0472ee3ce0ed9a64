#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Render/Texture2D.h"

#include <epoxy/gl.h>

namespace Engine::Gl
{

// A colour and depth target. With more than one sample it draws into multisampled
// renderbuffers and Resolve() averages them into the single-sample colour texture that is read
// back and presented; with one sample it draws into that texture directly.
class GlFramebuffer
{
public:
    explicit GlFramebuffer(int samples);
    ~GlFramebuffer();
    GlFramebuffer(const GlFramebuffer&) = delete;
    GlFramebuffer& operator=(const GlFramebuffer&) = delete;

    // Reallocates when the size or the depth buffer changes; the contents are lost then.
    void Resize(Vector2Int size, bool depth);
    Vector2Int Size() const { return size_; }
    int Samples() const { return samples_; }

    void BindForDrawing() const;
    void Resolve() const;
    // The resolved colour, rows bottom to top, into a texture of this size.
    void Read(Texture2D& target) const;
    // Replaces the resolved colour (single-sample targets only: keeps CPU edits of a target).
    void Write(const Texture2D& source) const;
    // Copies the resolved colour to the default framebuffer, scaled to `size`.
    void Present(Vector2Int size) const;

private:
    void Release();

    int samples_;
    Vector2Int size_{0};
    bool depth_ = false;
    GLuint drawFbo_ = 0; // the multisampled one; equals resolveFbo_ without MSAA
    GLuint colorBuffer_ = 0;
    GLuint depthBuffer_ = 0;
    GLuint resolveFbo_ = 0;
    GLuint resolveTexture_ = 0;
};

} // namespace Engine::Gl
