/*
 * Draws a collected frame with OpenGL: camera passes first, then the UI, then the resolve and the
 * optional copy to the window. Each pass may render a shadow map, clears its rectangle, and draws
 * opaque before transparent items, into the shared screen target or into a render texture's own
 * framebuffer. Render textures are read back to the CPU after their pass, and version numbers tell
 * whether the CPU copy has changed since. GL state is shared by all steps, so each sets what it
 * depends on and undoes what would disturb the next. All of it needs the GL context current.
 */
#include "Engine/Gl/GlRenderer.h"

#include "Engine/Core/Log.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/RenderTexture.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace Engine::Gl
{
namespace
{
// With a driver limit of 4, a wish for 8 gives 4 and a wish for 0 gives 1.
int ClampSamples(int wanted)
{
    GLint available = 1;
    glGetIntegerv(GL_MAX_SAMPLES, &available);
    return std::clamp(wanted, 1, std::max(available, 1));
}

struct PixelBox
{
    GLint x, y;
    GLsizei width, height;
};

// Rounds the edges rather than the width, so neighbouring rectangles meet without a gap or
// overlap. Widths of 33.3 starting at 0 and 33.3 give pixels 0 to 33 and 33 to 67. A side is at
// least 1 pixel.
PixelBox Round(const Rect& r)
{
    const auto x0 = static_cast<GLint>(std::lround(r.x));
    const auto y0 = static_cast<GLint>(std::lround(r.y));
    const auto x1 = static_cast<GLint>(std::lround(r.x + r.width));
    const auto y1 = static_cast<GLint>(std::lround(r.y + r.height));
    return {x0, y0, std::max(x1 - x0, 1), std::max(y1 - y0, 1)};
}

void SetColor(GLint location, const Color& c, float scale = 1.0f)
{
    glUniform3f(location, c.r * scale, c.g * scale, c.b * scale);
}

// Turns the direction light travels in into a unit vector towards the light: (0, -2, 0) gives (0,
// 1, 0). A direction too short to normalise counts as light from straight above, which avoids
// dividing by zero.
Vector3 Towards(Vector3 travel)
{
    const float length = glm::length(travel);
    return length > 1e-6f ? -travel / length : Vector3(0, 1, 0);
}
} // namespace

GlRenderer::GlRenderer(const Options& options)
    : options_(options), mesh_(GlShaders::Mesh(), GlShaders::DesktopHeader),
      background_(GlShaders::Background(), GlShaders::DesktopHeader),
      ui_(GlShaders::Ui(), GlShaders::DesktopHeader), shadow_(GlShaders::Shadow(), GlShaders::DesktopHeader),
      shadowMap_(std::max(options.shadowMapSize, 16)), screen_(ClampSamples(options.samples))
{
    // The values are matched to the struct's fields by position, so this order and the order of
    // the fields must change together.
    meshUniforms_ = {mesh_.Uniform("uModel"),
                     mesh_.Uniform("uNormalMatrix"),
                     mesh_.Uniform("uViewProjection"),
                     mesh_.Uniform("uMainTexture"),
                     mesh_.Uniform("uColor"),
                     mesh_.Uniform("uLit"),
                     mesh_.Uniform("uCameraPosition"),
                     mesh_.Uniform("uToKey"),
                     mesh_.Uniform("uKeyColor"),
                     mesh_.Uniform("uKeyWrap"),
                     mesh_.Uniform("uToFill"),
                     mesh_.Uniform("uFillColor"),
                     mesh_.Uniform("uSkyColor"),
                     mesh_.Uniform("uGroundColor"),
                     mesh_.Uniform("uSpecularStrength"),
                     mesh_.Uniform("uShininess"),
                     mesh_.Uniform("uRimColor"),
                     mesh_.Uniform("uRimPower"),
                     mesh_.Uniform("uWorldToShadow"),
                     mesh_.Uniform("uShadowNormalOffset"),
                     mesh_.Uniform("uShadowMap"),
                     mesh_.Uniform("uShadowStrength"),
                     mesh_.Uniform("uShadowSpread"),
                     mesh_.Uniform("uReceiveShadows")};
    shadowModel_ = shadow_.Uniform("uModel");
    shadowViewProjection_ = shadow_.Uniform("uLightViewProjection");

    // A core profile draws nothing without a vertex array bound, even when the shader reads no
    // attributes.
    glGenVertexArrays(1, &emptyVao_);
    glGenVertexArrays(1, &uiVao_);
    glGenBuffers(1, &uiVertices_);
    glGenBuffers(1, &uiIndices_);
    // The vertex array records the attribute layout and the index buffer, so DrawUi only has to
    // bind it and refill the buffers.
    glBindVertexArray(uiVao_);
    glBindBuffer(GL_ARRAY_BUFFER, uiVertices_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, uiIndices_);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(UiVertex),
                          reinterpret_cast<const void*>(offsetof(UiVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(UiVertex),
                          reinterpret_cast<const void*>(offsetof(UiVertex, uv)));
    glEnableVertexAttribArray(2);
    // Colour bytes are normalised: 255 reaches the shader as 1.0.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(UiVertex),
                          reinterpret_cast<const void*>(offsetof(UiVertex, color)));
    // Unbound so that later index buffer bindings do not change the UI's vertex array.
    glBindVertexArray(0);
}

GlRenderer::~GlRenderer()
{
    glDeleteVertexArrays(1, &emptyVao_);
    glDeleteVertexArrays(1, &uiVao_);
    glDeleteBuffers(1, &uiVertices_);
    glDeleteBuffers(1, &uiIndices_);
}

// Frees GPU copies of dead meshes and targets, draws the camera passes in list order, puts the UI
// on top and resolves. Without the present option the result stays in screen_, where ReadFrame can
// fetch it.
void GlRenderer::DrawFrame()
{
    frame_.Collect();
    meshes_.Collect();
    textures_.Collect();
    CollectTargets();

    // Does nothing while the size is unchanged, so the old pixels are still there when the passes
    // start.
    screen_.Resize(frame_.screenSize, true);
    bool screenDrawn = false;
    for (const CameraPass& pass : frame_.cameras)
    {
        DrawPass(pass);
        screenDrawn = screenDrawn || !pass.target;
    }
    // No camera drew to the screen, so a full-screen pass without items replaces the last frame's
    // pixels.
    if (!screenDrawn)
    {
        CameraPass backdrop;
        backdrop.pixelRect = {0, 0, static_cast<float>(frame_.screenSize.x),
                              static_cast<float>(frame_.screenSize.y)};
        backdrop.targetSize = frame_.screenSize;
        backdrop.gradientTop = Camera::DefaultGradientTop;
        backdrop.gradientBottom = Camera::DefaultGradientBottom;
        DrawPass(backdrop);
    }
    DrawUi();

    // Has to follow the UI, which is drawn into the same multisampled buffers.
    screen_.Resolve();
    if (options_.present)
        screen_.Present(presentSize_.x > 0 ? presentSize_ : frame_.screenSize);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    drewFrame_ = true;
}

// Finds or makes the framebuffer behind a render texture. The map is keyed by address, so the weak
// pointer is compared too: a new texture at a dead one's address gets a fresh framebuffer.
GlFramebuffer& GlRenderer::TargetFor(const std::shared_ptr<RenderTexture>& target)
{
    auto [it, added] = targets_.try_emplace(target.get());
    TargetEntry& entry = it->second;
    if (added || entry.source.lock() != target)
    {
        entry.source = target;
        // One sample, because Write refuses more and DrawPass reads back without a Resolve.
        entry.framebuffer = std::make_unique<GlFramebuffer>(1);
        entry.version = 0;
    }
    entry.framebuffer->Resize({target->Width(), target->Height()}, target->HasDepthBuffer());
    // CPU writes since the last read-back (a Clear, stamping) become the starting contents.
    const auto& color = *target->ColorTexture();
    // DrawPass stores the version after its own read-back, so a difference means the CPU copy was
    // changed since.
    if (entry.version != color.Version())
        entry.framebuffer->Write(color);
    return *entry.framebuffer;
}

void GlRenderer::CollectTargets()
{
    // Erasing an entry destroys its framebuffer object, which deletes the GL names.
    std::erase_if(targets_, [](const auto& item) { return item.second.source.expired(); });
}

void GlRenderer::DrawPass(const CameraPass& pass)
{
    // Shadows come first because they bind the shadow map's framebuffer; the pass's own target and
    // viewport are set afterwards.
    const bool shadows = DrawShadows(pass);
    GlFramebuffer& framebuffer = pass.target ? TargetFor(pass.target) : screen_;
    framebuffer.BindForDrawing();
    const PixelBox box = Round(pass.pixelRect);
    glViewport(box.x, box.y, box.width, box.height);
    glScissor(box.x, box.y, box.width, box.height);
    // glClear ignores the viewport, so the scissor keeps it inside this camera's rectangle.
    glEnable(GL_SCISSOR_TEST);
    // With depth writes off, glClear would leave the old depth in place.
    glDepthMask(GL_TRUE);
    switch (pass.clearMode)
    {
    case CameraClear::Gradient:
        // Colour needs no clear, as the background is drawn over it.
        glClear(GL_DEPTH_BUFFER_BIT);
        DrawBackground(pass, pass.pixelRect);
        break;
    case CameraClear::SolidColor:
        glClearColor(pass.clearColor.r, pass.clearColor.g, pass.clearColor.b, pass.clearColor.a);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        break;
    case CameraClear::DepthOnly:
        // Keeps the colour of earlier passes, so this camera draws on top of them.
        glClear(GL_DEPTH_BUFFER_BIT);
        break;
    }
    glDisable(GL_SCISSOR_TEST);

    if (!pass.opaque.empty() || !pass.transparent.empty())
    {
        mesh_.Use();
        SetLighting(frame_.lighting);
        const Matrix4x4 viewProjection = pass.projection * pass.view;
        glUniformMatrix4fv(meshUniforms_.viewProjection, 1, GL_FALSE, &viewProjection[0][0]);
        glUniform3f(meshUniforms_.cameraPosition, pass.position.x, pass.position.y, pass.position.z);
        glUniform1i(meshUniforms_.mainTexture, 0);
        SetShadowUniforms(shadows);
        // Opaque items go first: they fill the depth buffer that hides transparent ones behind
        // them, and give those something to blend with.
        DrawItems(pass.opaque, false);
        DrawItems(pass.transparent, true);
    }

    // The CPU texture gets the new pixels. The version is stored after MarkAllDirty, so that
    // call's own effect on it is not taken for a CPU write and sent back by the next TargetFor.
    if (pass.target)
    {
        Texture2D& color = *pass.target->ColorTexture();
        framebuffer.Read(color);
        color.MarkAllDirty();
        targets_[pass.target.get()].version = color.Version();
    }
}

// Returns whether the map was drawn for this pass; on false, SetShadowUniforms sets the strength
// to 0, so an older map has no say.
bool GlRenderer::DrawShadows(const CameraPass& pass)
{
    const Lighting& lighting = frame_.lighting;
    if (lighting.shadowStrength <= 0.0f)
        return false;
    // Casters out of the camera's view are in the list too: their shadows may fall into it.
    if (pass.shadowCasters.empty())
        return false;
    // Aim comes before LightViewProjection is read below, since the matrix depends on where the
    // map points.
    shadowMap_.Aim(lighting);
    shadowMap_.BindForDrawing();
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_BLEND);
    // Both faces cast, so open and two-sided meshes shadow too; the slope offset keeps lit
    // surfaces from shadowing themselves.
    glDisable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 2.0f);
    shadow_.Use();
    glUniformMatrix4fv(shadowViewProjection_, 1, GL_FALSE, &shadowMap_.LightViewProjection()[0][0]);
    for (const DrawItem& item : pass.shadowCasters)
    {
        glUniformMatrix4fv(shadowModel_, 1, GL_FALSE, &(*item.localToWorld)[0][0]);
        DrawSubMesh(item);
    }
    // Left on, the offset would also shift the depth of the camera's own items.
    glDisable(GL_POLYGON_OFFSET_FILL);
    return true;
}

// Needs mesh_ in use. The shadow map sits on texture unit 1, and unit 0 is made active again for
// the material textures.
void GlRenderer::SetShadowUniforms(bool enabled)
{
    const Lighting& lighting = frame_.lighting;
    const Matrix4x4 worldToShadow = shadowMap_.WorldToShadow();
    glUniformMatrix4fv(meshUniforms_.worldToShadow, 1, GL_FALSE, &worldToShadow[0][0]);
    glUniform1i(meshUniforms_.shadowMap, 1);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, shadowMap_.Texture());
    glActiveTexture(GL_TEXTURE0);
    glUniform1f(meshUniforms_.shadowStrength,
                enabled ? std::clamp(lighting.shadowStrength, 0.0f, 1.0f) : 0.0f);
    // World size of one shadow-map texel. With 0.02 and a 1024 map, the map is 20.48 wide: the
    // normal offset is 0.03, and a softness of 0.1 spreads by 0.1 / 20.48, about 0.0049. Softness
    // below one texel counts as one texel.
    const float texel = shadowMap_.TexelWorldSize();
    glUniform1f(meshUniforms_.shadowNormalOffset, 1.5f * texel);
    // The spread is in shadow-map coordinates: world softness over the map's width.
    glUniform1f(meshUniforms_.shadowSpread,
                std::max(lighting.shadowSoftness, texel) / (texel * static_cast<float>(shadowMap_.Size())));
}

void GlRenderer::DrawBackground(const CameraPass& pass, const Rect& viewport)
{
    // With the depth test off, GL writes no depth either, so the background cannot hide the items
    // that follow.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    background_.Use();
    glUniform4f(background_.Uniform("uViewport"), viewport.x, viewport.y, viewport.width, viewport.height);
    const Color& b = pass.gradientBottom;
    const Color& t = pass.gradientTop;
    glUniform4f(background_.Uniform("uBottom"), b.r, b.g, b.b, b.a);
    glUniform4f(background_.Uniform("uTop"), t.r, t.g, t.b, t.a);
    glBindVertexArray(emptyVao_);
    // One triangle without vertex data; the shader can tell its corners apart only by their index.
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

// Writes into the program in use, so mesh_.Use() has to come first. Intensities and the rim
// strength are multiplied into the colours here, and out-of-range settings are limited: a wrap of
// 1.5 becomes 1, a shininess of 0 becomes 1.
void GlRenderer::SetLighting(const Lighting& l)
{
    const Vector3 toKey = Towards(l.keyDirection);
    const Vector3 toFill = Towards(l.fillDirection);
    glUniform3f(meshUniforms_.toKey, toKey.x, toKey.y, toKey.z);
    SetColor(meshUniforms_.keyColor, l.keyColor, l.keyIntensity);
    glUniform1f(meshUniforms_.keyWrap, std::clamp(l.keyWrap, 0.0f, 1.0f));
    glUniform3f(meshUniforms_.toFill, toFill.x, toFill.y, toFill.z);
    SetColor(meshUniforms_.fillColor, l.fillColor, l.fillIntensity);
    SetColor(meshUniforms_.skyColor, l.skyColor);
    SetColor(meshUniforms_.groundColor, l.groundColor);
    glUniform1f(meshUniforms_.specularStrength, l.specularStrength);
    glUniform1f(meshUniforms_.shininess, std::max(l.shininess, 1.0f));
    SetColor(meshUniforms_.rimColor, l.rimColor, l.rimStrength);
    glUniform1f(meshUniforms_.rimPower, std::max(l.rimPower, 0.1f));
}

// Draws in list order, which matters for transparent items because blending depends on it. They
// test depth but do not write it, so one does not cut out another behind it.
void GlRenderer::DrawItems(const std::vector<DrawItem>& items, bool transparent)
{
    if (items.empty())
        return;
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(transparent ? GL_FALSE : GL_TRUE);
    if (transparent)
    {
        glEnable(GL_BLEND);
        // Alpha has its own factors so that coverage adds up: 0.5 over 0.5 gives 0.5 + 0.5 * 0.5 =
        // 0.75, where the colour factors would give 0.5.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }
    else
        glDisable(GL_BLEND);
    glCullFace(GL_BACK);

    for (const DrawItem& item : items)
    {
        const Material& material = *item.material;
        const glm::mat3 linear(*item.localToWorld);
        // Negative when the transform mirrors, as a scale of (-1, 1, 1) does.
        const float determinant = glm::determinant(linear);
        // Front faces are clockwise; a mirroring transform turns them around.
        glFrontFace(determinant < 0.0f ? GL_CCW : GL_CW);
        if (material.twoSided)
            glDisable(GL_CULL_FACE);
        else
            glEnable(GL_CULL_FACE);
        // The inverse transpose keeps normals perpendicular under uneven scale: (2, 1, 1) scales
        // normals by (0.5, 1, 1). A transform flattened to zero volume has no inverse and is used
        // as it is.
        const glm::mat3 normalMatrix =
            std::abs(determinant) > 1e-12f ? glm::transpose(glm::inverse(linear)) : linear;
        glUniformMatrix4fv(meshUniforms_.model, 1, GL_FALSE, &(*item.localToWorld)[0][0]);
        glUniformMatrix3fv(meshUniforms_.normalMatrix, 1, GL_FALSE, &normalMatrix[0][0]);
        glUniform4f(meshUniforms_.color, material.color.r, material.color.g, material.color.b,
                    material.color.a);
        glUniform1i(meshUniforms_.lit, material.shading == ShadingModel::Lit ? 1 : 0);
        // An item without a renderer receives shadows.
        glUniform1i(meshUniforms_.receiveShadows, !item.renderer || item.renderer->receiveShadows ? 1 : 0);
        textures_.Bind(material.mainTexture, 0);
        DrawSubMesh(item);
    }
    glDisable(GL_BLEND);
    // Depth writes go back on after transparent items, ready for the next shadow map or clear.
    glDepthMask(GL_TRUE);
}

// Used by the shadow and the camera pass alike; the caller sets the program and its uniforms. Bind
// uploads a changed mesh and binds its vertex array. The sub-mesh number is not checked here and
// has to exist in the mesh.
void GlRenderer::DrawSubMesh(const DrawItem& item)
{
    const auto& gpu = meshes_.Bind(*item.mesh);
    const auto& sub = gpu.subMeshes[static_cast<std::size_t>(item.subMesh)];
    if (sub.indexCount == 0)
        return;
    // With an index buffer bound, the pointer is a byte offset into it: first index 6 becomes 24.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(sub.indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(sub.firstIndex * sizeof(std::uint32_t)));
}

void GlRenderer::DrawUi()
{
    const UiDrawList& ui = frame_.ui;
    if (ui.commands.empty())
        return;
    screen_.BindForDrawing();
    // The UI covers the whole screen, whatever rectangle the last camera used.
    glViewport(0, 0, frame_.screenSize.x, frame_.screenSize.y);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    ui_.Use();
    glUniform2f(ui_.Uniform("uScreenSize"), static_cast<float>(frame_.screenSize.x),
                static_cast<float>(frame_.screenSize.y));
    glUniform1i(ui_.Uniform("uTexture"), 0);
    // Bound before the uploads, because the index data goes to the buffer this vertex array holds.
    // GL_ARRAY_BUFFER is not part of that state and is bound separately.
    glBindVertexArray(uiVao_);
    glBindBuffer(GL_ARRAY_BUFFER, uiVertices_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(ui.vertices.size() * sizeof(UiVertex)),
                 ui.vertices.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(ui.indices.size() * sizeof(std::uint32_t)),
                 ui.indices.data(), GL_STREAM_DRAW);

    // Commands run in list order, so later ones blend over earlier ones.
    for (const UiDrawCommand& command : ui.commands)
    {
        if (command.indexCount == 0)
            continue;
        if (command.clipped)
        {
            // An empty clip hides the whole command.
            if (command.clip.Empty())
                continue;
            glEnable(GL_SCISSOR_TEST);
            glScissor(command.clip.x, command.clip.y, command.clip.width, command.clip.height);
        }
        else
            glDisable(GL_SCISSOR_TEST);
        textures_.Bind(command.texture, 0);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(command.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(static_cast<std::size_t>(command.firstIndex) *
                                                     sizeof(std::uint32_t)));
    }
    // The scissor also limits framebuffer blits, so leaving it on would crop Resolve and Present.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
}

// Returns a copy of the last resolved frame, owned by the caller, or null before the first
// DrawFrame. It is as large as the screen target, not the size it was presented at.
std::unique_ptr<Texture2D> GlRenderer::ReadFrame()
{
    if (!drewFrame_)
        return nullptr;
    const Vector2Int size = screen_.Size();
    auto image = std::make_unique<Texture2D>(size.x, size.y);
    screen_.Read(*image);
    // The screen is opaque whatever alpha the passes left behind.
    for (Color32& pixel : image->MutablePixels())
        pixel.a = 255;
    image->MarkAllDirty();
    return image;
}

} // namespace Engine::Gl
