/*
 * Renders small scenes offscreen through the OpenGL renderer and checks the pixels read back. The
 * fixture creates a context, a runtime and a renderer attached to it, in that order; a test then
 * builds scene objects, steps the runtime once per frame and inspects the result. UI content comes
 * from a provider held in global state, which has to be reset between tests. The scenes cover
 * projection, lighting, blending, partial texture uploads, clipping, render textures, invalid
 * meshes and shadows.
 */
#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Screen.h"
#include "Engine/Core/Transform.h"
#include "Engine/Gl/GlProgram.h"
#include "Engine/Gl/GlRenderer.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/MeshFilter.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/Primitives.h"
#include "Engine/Render/RenderTexture.h"
#include "Engine/Render/SceneLighting.h"
#include "Engine/Render/UiDrawList.h"
#include "Golden/GoldenImage.h"
#include "Support/LogCapture.h"

#include <gtest/gtest.h>

namespace
{
using namespace Engine;

// Width and height of the frame in pixels. The full-screen UI quad uses it too, so a texture of
// this size maps one texel to one pixel.
constexpr int Size = 64;

class GlRendererTest : public Golden::OffscreenGlTest
{
protected:
    void SetUp() override
    {
        Golden::OffscreenGlTest::SetUp();
        // A skip raised in the base SetUp returns only from that function, so this one has to stop
        // by itself before it touches GL.
        if (IsSkipped())
            return;
        context_ = Golden::MakeOffscreenContext(Size, Size);
        ASSERT_TRUE(context_);
        runtime_ = std::make_unique<Runtime>();
        Screen::SetSize(Size, Size);
        Gl::GlRenderer::Options options;
        // One test reads framebuffer 0 back, so frames have to be presented as well as rendered.
        options.present = true;
        renderer_ = std::make_unique<Gl::GlRenderer>(options);
        renderer_->SetPresentSize({Size, Size});
        renderer_->Attach(*runtime_);
    }

    void TearDown() override
    {
        // The provider is global and its lambda shares ownership of a texture, so it is dropped
        // first. The renderer then goes before the runtime it is attached to, and the context goes
        // last because releasing GL objects needs it.
        UiDrawList::SetProvider(nullptr);
        renderer_.reset();
        runtime_.reset();
        context_.reset();
    }

    Camera& MakeCamera(CameraClear clear = CameraClear::SolidColor, Color color = Color::Black())
    {
        SceneObject* object = SceneObject::Create("Camera");
        Camera& camera = object->AddComponent<Camera>();
        camera.clearMode = clear;
        camera.clearColor = color;
        return camera;
    }

    SceneObject& Quad(Vector3 position, float size, Color color, bool transparent = false,
                      ShadingModel shading = ShadingModel::Unlit)
    {
        // Each quad gets a material of its own, so changing one quad's colour or flags cannot
        // affect another.
        auto material = std::make_shared<Material>();
        material->color = color;
        material->transparent = transparent;
        material->shading = shading;
        SceneObject* object = SceneObject::Create("Quad");
        object->AddComponent<MeshFilter>(Primitives::Plane(size, size));
        object->AddComponent<MeshRenderer>(material);
        object->GetTransform().SetPosition(position);
        object->GetTransform().SetEulerAngles({-90, 0, 0}); // facing the camera at the origin
        return *object;
    }

    // Runs exactly one step and returns the image it produced. Tests that count uploads rely on
    // one call meaning one frame.
    std::unique_ptr<Texture2D> Frame()
    {
        runtime_->Step(1.0f / 60.0f);
        return renderer_->ReadFrame();
    }

    std::unique_ptr<Gl::GlContext> context_;
    std::unique_ptr<Runtime> runtime_;
    std::unique_ptr<Gl::GlRenderer> renderer_;
};

// A full-screen UI quad with the texture, one texel per pixel.
void FullScreenUi(const std::shared_ptr<Texture2D>& texture, bool clipLeftHalf = false)
{
    // The texture is captured by value, so the provider keeps it alive after this function
    // returns.
    UiDrawList::SetProvider(
        [texture, clipLeftHalf](UiDrawList& list)
        {
            const float s = static_cast<float>(Size);
            list.vertices = {{{0, 0}, {0, 0}}, {{0, s}, {0, 1}}, {{s, s}, {1, 1}}, {{s, 0}, {1, 0}}};
            list.indices = {0, 1, 2, 0, 2, 3};
            // Draws indices 0 to 5, the two triangles of the quad. When clipping is on, the
            // rectangle leaves only x from 0 to 32 visible, at full height.
            list.commands.push_back({texture, 0, 6, clipLeftHalf, {0, 0, Size / 2, Size}});
        });
}

TEST_F(GlRendererTest, ShadersCompileForDesktopGlAndGlEs)
{
    // Each shader source is built once with either header, and the failure message names both so
    // the broken pairing can be found.
    for (const Gl::GlShaderSource* source : Gl::GlShaders::All())
        for (const char* header : {Gl::GlShaders::DesktopHeader, Gl::GlShaders::EsHeader})
            EXPECT_NO_THROW(Gl::GlProgram(*source, header)) << source->name << " " << header;
}

TEST_F(GlRendererTest, PixelsLandWhereTheCameraProjectsThemWithTheOriginBottomLeft)
{
    Camera& camera = MakeCamera(CameraClear::SolidColor, {1, 0, 0, 1});
    const Vector3 position{0.6f, 0.8f, 5.0f};
    Quad(position, 0.5f, {0, 1, 0, 1});
    const auto frame = Frame();
    ASSERT_TRUE(frame);
    const Vector3 screen = camera.WorldToScreenPoint(position);
    // The quad has to land off centre on both axes, otherwise a mirrored image would pass the
    // checks below.
    EXPECT_GT(screen.x, Size / 2.0f);
    EXPECT_GT(screen.y, Size / 2.0f);
    EXPECT_EQ(frame->GetPixel(static_cast<int>(screen.x), static_cast<int>(screen.y)),
              (Color32{0, 255, 0, 255}));
    EXPECT_EQ(frame->GetPixel(2, 2), (Color32{255, 0, 0, 255}));
    // The same pixel mirrored in x must show the clear colour, which catches a horizontal flip.
    EXPECT_EQ(frame->GetPixel(Size - 1 - static_cast<int>(screen.x), static_cast<int>(screen.y)),
              (Color32{255, 0, 0, 255}));

    // What reaches the window is the same frame.
    std::vector<Color32> presented(Size * Size);
    // Framebuffer 0 is the window's own. glReadPixels returns rows from the bottom up, so y * Size
    // + x addresses the same pixel as GetPixel(x, y).
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glReadPixels(0, 0, Size, Size, GL_RGBA, GL_UNSIGNED_BYTE, presented.data());
    EXPECT_EQ(presented[static_cast<std::size_t>(screen.y) * Size + static_cast<std::size_t>(screen.x)],
              (Color32{0, 255, 0, 255}));
}

TEST_F(GlRendererTest, LitSurfacesFaceTheKeyLightAndTransparentOnesBlendBackToFront)
{
    MakeCamera();
    auto white = std::make_shared<Material>();
    SceneObject* sphere = SceneObject::Create("Sphere");
    sphere->AddComponent<MeshFilter>(Primitives::Sphere(1.0f, 48, 24));
    sphere->AddComponent<MeshRenderer>(white);
    sphere->GetTransform().SetPosition({0, 0, 4});
    auto frame = Frame();
    // The default key light comes from the upper left.
    const Color32 lit = frame->GetPixel(Size / 2 - 8, Size / 2 + 8);
    const Color32 shaded = frame->GetPixel(Size / 2 + 8, Size / 2 - 8);
    // The samples mirror each other about the centre, (24, 40) at the upper left and (40, 24) at
    // the lower right. The margin of 60 applies to the sum of three channels.
    EXPECT_GT(lit.r + lit.g + lit.b, shaded.r + shaded.g + shaded.b + 60);

    // Removed at once, so the next frame holds only the two transparent quads.
    Object::DestroyImmediate(sphere);
    // Created near first: sorting, not scene order, must put the far quad underneath.
    Quad({0, 0, 3}, 4.0f, {0, 0, 1, 0.5f}, true);
    Quad({0, 0, 6}, 8.0f, {1, 0, 0, 0.5f}, true);
    frame = Frame();
    const Color32 blended = frame->GetPixel(Size / 2, Size / 2);
    // Over black, the far red quad at half alpha gives red 128; the near blue quad halves that to
    // 64 and adds blue 128. The wrong order would swap the two values. The tolerance of 2 absorbs
    // rounding.
    EXPECT_NEAR(blended.r, 64, 2);
    EXPECT_NEAR(blended.b, 128, 2);
    EXPECT_EQ(blended.g, 0);
}

TEST_F(GlRendererTest, TexturesUploadOnlyTheirDirtyRectangle)
{
    MakeCamera();
    auto texture = std::make_shared<Texture2D>(Size, Size, Color32{10, 20, 30, 255});
    // Point filtering keeps neighbouring texels from mixing, so exact colours can be compared.
    texture->filter = FilterMode::Point;
    FullScreenUi(texture);
    auto frame = Frame();
    EXPECT_EQ(frame->GetPixel(40, 50), (Color32{10, 20, 30, 255}));
    // The first frame has to send the whole texture, so later counts are taken relative to this
    // value.
    const auto afterFirst = renderer_->Textures().UploadedTexels();

    texture->SetPixel(40, 50, {200, 100, 50, 255});
    texture->SetPixel(41, 52, {200, 100, 50, 255});
    frame = Frame();
    EXPECT_EQ(frame->GetPixel(40, 50), (Color32{200, 100, 50, 255}));
    EXPECT_EQ(frame->GetPixel(41, 52), (Color32{200, 100, 50, 255}));
    // This texel lies inside the uploaded rectangle but was never written, so it must keep its old
    // colour.
    EXPECT_EQ(frame->GetPixel(41, 50), (Color32{10, 20, 30, 255}));
    EXPECT_EQ(renderer_->Textures().UploadedTexels() - afterFirst, 6u); // the 2x3 rectangle holding both
    // Drawing has to empty the dirty rectangle, or the next frame would send the same six texels
    // again.
    EXPECT_TRUE(texture->DirtyRect().Empty());

    Frame();
    EXPECT_EQ(renderer_->Textures().UploadedTexels() - afterFirst, 6u); // unchanged: nothing sent
}

TEST_F(GlRendererTest, UiScissorClipsAndRenderTexturesReadBack)
{
    MakeCamera(CameraClear::SolidColor, {0, 0, 1, 1});
    auto target = std::make_shared<RenderTexture>(16, 16, false);
    SceneObject* offscreen = SceneObject::Create("Offscreen camera");
    Camera& toTexture = offscreen->AddComponent<Camera>();
    toTexture.targetTexture = target;
    toTexture.clearMode = CameraClear::SolidColor;
    toTexture.clearColor = {0, 1, 0, 1};
    // The screen shows the target's colour texture in the same frame the other camera fills it, so
    // the target must be rendered before the UI is drawn.
    FullScreenUi(target->ColorTexture(), true);

    auto frame = Frame();
    EXPECT_EQ(target->GetPixel(3, 12), (Color32{0, 255, 0, 255}));
    EXPECT_EQ(frame->GetPixel(10, 30), (Color32{0, 255, 0, 255})); // the target's image through the UI
    EXPECT_EQ(frame->GetPixel(50, 30), (Color32{0, 0, 255, 255})); // clipped away: the screen's clear

    // A camera that keeps the contents starts from what the CPU wrote.
    toTexture.clearMode = CameraClear::DepthOnly;
    target->Clear({1, 1, 0, 1});
    frame = Frame();
    // The camera's clear colour is still green and the last rendered content was green too, so
    // yellow proves both that the CPU write reached the GPU and that the camera did not clear it.
    EXPECT_EQ(target->GetPixel(8, 8), (Color32{255, 255, 0, 255}));
    EXPECT_EQ(frame->GetPixel(10, 30), (Color32{255, 255, 0, 255}));
}

TEST_F(GlRendererTest, AMeshIndexingPastItsVerticesIsNotDrawn)
{
    MakeCamera(CameraClear::SolidColor, {1, 0, 0, 1});
    SceneObject& quad = Quad({0, 0, 5}, 4.0f, {0, 1, 0, 1});
    auto mesh = quad.GetComponent<MeshFilter>()->GetMesh();
    // The indices still refer to the removed vertices. The array is edited directly, so the mesh
    // has to be marked as modified for the change to be noticed.
    mesh->vertices.resize(2);
    mesh->MarkModified();
    // Has to exist before the frame is rendered in order to catch the error logged while drawing.
    TestSupport::LogCapture log;
    const auto frame = Frame();
    EXPECT_TRUE(log.ContainsError("indexes past its vertices"));
    EXPECT_EQ(frame->GetPixel(Size / 2, Size / 2), (Color32{255, 0, 0, 255}));
}

} // namespace

namespace
{
using namespace Engine;

TEST_F(GlRendererTest, OpaqueCastersShadowReceiversSoftlyWhenTheLightingHasShadows)
{
    Camera& camera = MakeCamera();
    // A lit wall facing the camera, a cube in front of it, the key light from behind the
    // camera and a little to the left: the cube's shadow lands right of it on the wall.
    SceneObject& wall = Quad({0, 0, 6}, 8.0f, Color::White(), false, ShadingModel::Lit);
    SceneObject* cube = SceneObject::Create("Cube");
    cube->AddComponent<MeshFilter>(Primitives::Cube(1.0f));
    cube->AddComponent<MeshRenderer>(std::make_shared<Material>());
    cube->GetTransform().SetPosition({-0.7f, 0.0f, 3.0f});
    Lighting lighting;
    lighting.keyDirection = {0.5f, 0.0f, 1.0f};
    // The centre lies midway in depth between the cube at z 3 and the wall at z 6, and a radius of
    // 4 reaches both of them and the two sample points.
    lighting.shadowCenter = {0.0f, 0.0f, 4.5f};
    lighting.shadowRadius = 4.0f;
    // Held by reference so that the loop can change the shadow strength between frames.
    auto& lights = SceneObject::Create("Lighting")->AddComponent<SceneLighting>(lighting);

    const auto pixel = [&](Vector3 world)
    {
        const Vector3 p = camera.WorldToScreenPoint(world);
        return Vector2Int(static_cast<int>(p.x), static_cast<int>(p.y));
    };
    // From the cube at z 3 to the wall at z 6 the light travels 3 units in depth and so 1.5 in x,
    // which moves the shadow's centre from -0.7 to 0.8. The open point has the same x but lies 2
    // units higher, clear of a cube that reaches only 0.5 above its centre.
    const Vector2Int shadowed = pixel({0.8f, 0.0f, 6.0f});
    const Vector2Int open = pixel({0.8f, 2.0f, 6.0f});
    // Renders a new frame with the current switches and returns how much darker the shadowed point
    // is than the open one, as a difference of channel sums. Positive means a shadow.
    const auto darkening = [&]
    {
        auto frame = Frame();
        const Color32 a = frame->GetPixel(shadowed.x, shadowed.y);
        const Color32 b = frame->GetPixel(open.x, open.y);
        return (b.r + b.g + b.b) - (a.r + a.g + a.b);
    };
    struct Case
    {
        const char* what;
        float strength;
        bool casts, receives, expectShadow;
    };
    // The first row turns everything on and each later row changes a single setting, so a failure
    // points at the switch that was ignored.
    const Case cases[] = {
        {"shadows on", 0.8f, true, true, true},
        {"no shadow strength", 0.0f, true, true, false},
        {"the cube does not cast", 0.8f, false, true, false},
        {"the wall does not receive", 0.8f, true, false, false},
    };
    for (const Case& c : cases)
    {
        lights.lighting.shadowStrength = c.strength;
        cube->GetComponent<MeshRenderer>()->castShadows = c.casts;
        wall.GetComponent<MeshRenderer>()->receiveShadows = c.receives;
        // Without a shadow the two wall points may still be shaded slightly differently, so the
        // limit is 20 rather than 0, well below the 90 a shadow must exceed.
        if (c.expectShadow)
            EXPECT_GT(darkening(), 90) << c.what;
        else
            EXPECT_LT(std::abs(darkening()), 20) << c.what;
    }
}

} // namespace
