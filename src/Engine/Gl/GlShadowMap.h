#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Render/Lighting.h"

#include <epoxy/gl.h>

namespace Engine::Gl
{

// The depth of the scene seen from the key light, for soft shadows: an orthographic view along
// the key direction that covers a sphere (the lighting's shadow centre and radius), drawn into
// a depth texture that shaders read with hardware depth comparison (sampler2DShadow).
class GlShadowMap
{
public:
    explicit GlShadowMap(int size);
    ~GlShadowMap();
    GlShadowMap(const GlShadowMap&) = delete;
    GlShadowMap& operator=(const GlShadowMap&) = delete;

    // Points the light's view at the lighting's shadow sphere.
    void Aim(const Lighting& lighting);
    // Binds the depth target, clears it and sets the viewport.
    void BindForDrawing() const;
    GLuint Texture() const { return texture_; }
    int Size() const { return size_; }
    // World to light clip space, for drawing the casters.
    const Matrix4x4& LightViewProjection() const { return viewProjection_; }
    // World to shadow-map coordinates (0..1 in x, y and depth), for the receivers.
    Matrix4x4 WorldToShadow() const;
    // World units per texel of the map.
    float TexelWorldSize() const { return texelWorld_; }

private:
    int size_;
    GLuint framebuffer_ = 0;
    GLuint texture_ = 0;
    Matrix4x4 viewProjection_{1.0f};
    float texelWorld_ = 0.0f;
};

} // namespace Engine::Gl
