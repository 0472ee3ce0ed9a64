#pragma once

#include "Engine/Gl/GlFramebuffer.h"
#include "Engine/Gl/GlMeshCache.h"
#include "Engine/Gl/GlProgram.h"
#include "Engine/Gl/GlShadowMap.h"
#include "Engine/Gl/GlTextureCache.h"
#include "Engine/Render/RenderFrame.h"
#include "Engine/Render/Renderer.h"

#include <memory>
#include <unordered_map>

namespace Engine
{
class RenderTexture;
}

namespace Engine::Gl
{

// Draws the scenes with OpenGL 3.3 core (GL ES 3.0 compatible) on the current context. Each
// frame: for every camera in depth order the key light's shadow map (when the lighting has
// shadows), its background (gradient, colour or nothing), the
// opaque pass, the transparent pass (back to front, no depth writes); then the UI in screen
// pixels. The screen is drawn into a multisampled framebuffer (where the driver offers it),
// resolved, and copied to the window when presenting.
class GlRenderer final : public Renderer
{
public:
    struct Options
    {
        int samples = 4;          // clamped to what the driver offers
        bool present = true;      // copy each frame to the default framebuffer
        int shadowMapSize = 1024; // texels along each side of the key light's shadow map
    };

    // Throws std::runtime_error when the shaders or framebuffers cannot be made.
    explicit GlRenderer(const Options& options);
    ~GlRenderer() override;

    void DrawFrame() override;
    std::unique_ptr<Texture2D> ReadFrame() override;

    // The default framebuffer's size in pixels for presenting (the window's drawable).
    void SetPresentSize(Vector2Int size) { presentSize_ = size; }
    int Samples() const { return screen_.Samples(); }
    const RenderFrame& LastFrame() const { return frame_; }
    const GlTextureCache& Textures() const { return textures_; }

private:
    struct MeshUniforms
    {
        GLint model, normalMatrix, viewProjection, mainTexture, color, lit, cameraPosition;
        GLint toKey, keyColor, keyWrap, toFill, fillColor, skyColor, groundColor;
        GLint specularStrength, shininess, rimColor, rimPower;
        GLint worldToShadow, shadowNormalOffset, shadowMap, shadowStrength, shadowSpread, receiveShadows;
    };

    struct TargetEntry
    {
        std::weak_ptr<RenderTexture> source;
        std::unique_ptr<GlFramebuffer> framebuffer;
        std::uint64_t version = 0; // the colour texture's version when the GPU last matched it
    };

    void DrawPass(const CameraPass& pass);
    void DrawBackground(const CameraPass& pass, const Rect& viewport);
    void DrawItems(const std::vector<DrawItem>& items, bool transparent);
    // Binds the item's mesh and draws its sub-mesh with the current program.
    void DrawSubMesh(const DrawItem& item);
    // Draws the pass's shadow casters into the shadow map; false when the pass has no shadows.
    bool DrawShadows(const CameraPass& pass);
    void SetShadowUniforms(bool enabled);
    void DrawUi();
    void SetLighting(const Lighting& lighting);
    GlFramebuffer& TargetFor(const std::shared_ptr<RenderTexture>& target);
    void CollectTargets();

    Options options_;
    GlProgram mesh_;
    GlProgram background_;
    GlProgram ui_;
    GlProgram shadow_;
    GLint shadowModel_ = -1;
    GLint shadowViewProjection_ = -1;
    GlShadowMap shadowMap_;
    MeshUniforms meshUniforms_{};
    GlMeshCache meshes_;
    GlTextureCache textures_;
    GlFramebuffer screen_;
    std::unordered_map<const RenderTexture*, TargetEntry> targets_;
    GLuint emptyVao_ = 0;
    GLuint uiVao_ = 0;
    GLuint uiVertices_ = 0;
    GLuint uiIndices_ = 0;
    RenderFrame frame_;
    Vector2Int presentSize_{0};
    bool drewFrame_ = false;
};

} // namespace Engine::Gl
