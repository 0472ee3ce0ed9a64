/*
 * Owns a depth texture with a framebuffer around it, and works out the light's matrices for it.
 * Aim has to run before the casters are drawn and before the matrices or texel size are read;
 * until then they are the identity and zero. Casters and receivers must use the same Aim, or the
 * stored depths will not match the lookups. Construction, drawing and destruction need the GL
 * context to be current.
 */
#include "Engine/Gl/GlShadowMap.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <stdexcept>

namespace Engine::Gl
{

GlShadowMap::GlShadowMap(int size) : size_(size)
{
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT,
                 nullptr);
    // Linear filtering with comparison gives four compared taps per lookup (GL and GLES 3).
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glBindTexture(GL_TEXTURE_2D, 0);

    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture_, 0);
    // There is no colour attachment, so drawing and reading colour are both switched off; desktop
    // GL 3.3 may otherwise call the framebuffer incomplete.
    const GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // The destructor does not run when the constructor throws, so both objects are released here
    // first.
    if (status != GL_FRAMEBUFFER_COMPLETE)
    {
        glDeleteFramebuffers(1, &framebuffer_);
        glDeleteTextures(1, &texture_);
        throw std::runtime_error("shadow map framebuffer is incomplete");
    }
}

GlShadowMap::~GlShadowMap()
{
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteTextures(1, &texture_);
}

void GlShadowMap::Aim(const Lighting& lighting)
{
    const float radius = std::max(lighting.shadowRadius, 0.01f);
    Vector3 direction = lighting.keyDirection;
    direction = glm::length(direction) > 1e-6f ? glm::normalize(direction) : Vector3(0.0f, -1.0f, 0.0f);
    // lookAt breaks down when up is parallel to the view direction, so a nearly vertical light
    // uses z as up.
    const Vector3 up = std::abs(direction.y) > 0.99f ? Vector3(0.0f, 0.0f, 1.0f) : Vector3(0.0f, 1.0f, 0.0f);
    // With radius 5 the eye sits 10 units towards the light and the depth range is 0 to 20. The
    // sphere fills depths 5 to 15, which leaves room for casters in front of it.
    const Vector3 eye = lighting.shadowCenter - direction * (2.0f * radius);
    const Matrix4x4 view = glm::lookAtLH(eye, lighting.shadowCenter, up);
    const Matrix4x4 projection = glm::orthoLH_NO(-radius, radius, -radius, radius, 0.0f, 4.0f * radius);
    viewProjection_ = projection * view;
    texelWorld_ = 2.0f * radius / static_cast<float>(size_);
}

void GlShadowMap::BindForDrawing() const
{
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, size_, size_);
    // A scissor box or a disabled depth mask left by earlier drawing would limit or block the
    // clear below.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
}

Matrix4x4 GlShadowMap::WorldToShadow() const
{
    // Clip space -1..1 to texture space 0..1.
    const Matrix4x4 bias =
        glm::translate(Matrix4x4(1.0f), Vector3(0.5f)) * glm::scale(Matrix4x4(1.0f), Vector3(0.5f));
    // Applied right to left, scale before translate: -1 becomes -0.5, then 0, and 1 becomes 0.5,
    // then 1.
    return bias * viewProjection_;
}

} // namespace Engine::Gl
