/*
 * Allocates an off-screen colour target with optional depth and moves its pixels between GPU, CPU
 * and window. Resize builds the storage and has to run before anything else is useful. After that
 * a frame goes BindForDrawing, drawing, Resolve, then Read or Present, which both take their
 * pixels from the resolve framebuffer. With one sample the draw and resolve names are the same
 * object, so Resolve has nothing to do.
 */
#include "Engine/Gl/GlFramebuffer.h"

#include <stdexcept>

namespace Engine::Gl
{

GlFramebuffer::GlFramebuffer(int samples) : samples_(samples > 1 ? samples : 1) {}

GlFramebuffer::~GlFramebuffer()
{
    Release();
}

void GlFramebuffer::Release()
{
    // With one sample both names refer to one framebuffer, which the next call deletes.
    if (drawFbo_ && drawFbo_ != resolveFbo_)
        glDeleteFramebuffers(1, &drawFbo_);
    // GL ignores the name 0 in delete calls, so parts that were not allocated need no check.
    glDeleteFramebuffers(1, &resolveFbo_);
    glDeleteRenderbuffers(1, &colorBuffer_);
    glDeleteRenderbuffers(1, &depthBuffer_);
    glDeleteTextures(1, &resolveTexture_);
    drawFbo_ = colorBuffer_ = depthBuffer_ = resolveFbo_ = resolveTexture_ = 0;
    size_ = Vector2Int(0);
}

void GlFramebuffer::Resize(Vector2Int size, bool depth)
{
    // A zero or negative size, as a minimised window may give, becomes 1 pixel per axis, so there
    // is storage to attach.
    size = glm::max(size, Vector2Int(1));
    if (size == size_ && depth == depth_ && resolveFbo_)
        return;
    Release();
    size_ = size;
    depth_ = depth;

    glGenTextures(1, &resolveTexture_);
    glBindTexture(GL_TEXTURE_2D, resolveTexture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // The default minifying filter expects mipmaps, and this texture has only level 0.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glGenFramebuffers(1, &resolveFbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, resolveFbo_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, resolveTexture_, 0);

    if (samples_ > 1)
    {
        glGenFramebuffers(1, &drawFbo_);
        glBindFramebuffer(GL_FRAMEBUFFER, drawFbo_);
        glGenRenderbuffers(1, &colorBuffer_);
        glBindRenderbuffer(GL_RENDERBUFFER, colorBuffer_);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples_, GL_RGBA8, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colorBuffer_);
    }
    else
        drawFbo_ = resolveFbo_;

    // Depth is attached to the framebuffer bound last, which is the one drawn into in both
    // branches above. Its sample count has to match the colour buffer's or the framebuffer is
    // incomplete.
    if (depth)
    {
        glGenRenderbuffers(1, &depthBuffer_);
        glBindRenderbuffer(GL_RENDERBUFFER, depthBuffer_);
        if (samples_ > 1)
            glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples_, GL_DEPTH_COMPONENT24, size.x, size.y);
        else
            glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depthBuffer_);
    }
    for (GLuint fbo : {resolveFbo_, drawFbo_})
    {
        glBindFramebuffer(GL_FRAMEBUFFER, fbo);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
            throw std::runtime_error("Framebuffer of " + std::to_string(size.x) + "x" +
                                     std::to_string(size.y) + " with " + std::to_string(samples_) +
                                     " samples is incomplete");
    }
}

void GlFramebuffer::BindForDrawing() const
{
    glBindFramebuffer(GL_FRAMEBUFFER, drawFbo_);
}

void GlFramebuffer::Resolve() const
{
    if (drawFbo_ == resolveFbo_)
        return;
    // GL does not scale while resolving samples, so both rectangles are the same.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, drawFbo_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolveFbo_);
    glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size_.x, size_.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

// With several samples this returns what the last Resolve produced, not later drawing.
void GlFramebuffer::Read(Texture2D& target) const
{
    if (target.Width() != size_.x || target.Height() != size_.y)
        throw std::invalid_argument("GlFramebuffer::Read: the texture's size differs from the target's");
    glBindFramebuffer(GL_READ_FRAMEBUFFER, resolveFbo_);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, size_.x, size_.y, GL_RGBA, GL_UNSIGNED_BYTE, target.MutablePixels().data());
}

void GlFramebuffer::Write(const Texture2D& source) const
{
    // A multisampled target is refused because its next Resolve would overwrite the written
    // pixels.
    if (source.Width() != size_.x || source.Height() != size_.y || samples_ > 1)
        throw std::invalid_argument(
            "GlFramebuffer::Write needs a single-sample target of the texture's size");
    glBindTexture(GL_TEXTURE_2D, resolveTexture_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, size_.x, size_.y, GL_RGBA, GL_UNSIGNED_BYTE,
                    source.Pixels().data());
}

// Equal sizes copy pixel for pixel; 540x960 shown at 1080x1920 is filtered linearly.
void GlFramebuffer::Present(Vector2Int size) const
{
    glBindFramebuffer(GL_READ_FRAMEBUFFER, resolveFbo_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT,
                      size == size_ ? GL_NEAREST : GL_LINEAR);
}

} // namespace Engine::Gl
