// `cobbler --demo render`: lit primitives on a floor under the soft default light, a textured
// and a vertex-coloured object, a transparent sphere, a render texture shown on a panel and a
// small UI strip — one frame that exercises every pass of the renderer.
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Screen.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/MeshFilter.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/Primitives.h"
#include "Engine/Render/RenderTexture.h"
#include "Engine/Render/UiDrawList.h"
#include "Main/Demos/DemoRegistry.h"

#include <cmath>

namespace
{
using namespace Engine;

// The panel and its frame sit on this layer so that the top camera can leave them out of its
// culling mask. Otherwise the panel, which shows that camera's texture, could be drawn into the
// same texture it samples.
constexpr int PanelLayer = 1;

// Turns its object at a steady rate about a local axis.
class Spin : public Component
{
public:
    // The axis is normalised here because angleAxis expects a unit vector, so callers may pass (1,
    // 1, 0). A zero vector has no direction and must not be passed.
    Spin(Vector3 axis, float degreesPerSecond) : axis_(glm::normalize(axis)), speed_(degreesPerSecond) {}
    void Update() override
    {
        const Quaternion step = glm::angleAxis(speed_ * Math::Deg2Rad * Time::DeltaTime(), axis_);
        // Multiplying the step on the right applies it in the object's own frame, so the tilted
        // torus turns about its own z axis and not the world's. On the left, the same step would
        // turn it about the parent's axis.
        GetTransform().SetLocalRotation(GetTransform().LocalRotation() * step);
    }

private:
    Vector3 axis_;
    float speed_;
};

std::shared_ptr<Material> Lit(Color color)
{
    auto material = std::make_shared<Material>();
    material->color = color;
    return material;
}

// Returns the new object so that callers can chain AddComponent or SetLayer. The mesh and material
// pointers are moved into the components, while a caller that passes a named pointer keeps its own
// share.
SceneObject& Place(const char* name, std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material,
                   Vector3 position, Vector3 euler = Vector3(0.0f), Vector3 scale = Vector3(1.0f))
{
    SceneObject* object = SceneObject::Create(name);
    object->AddComponent<MeshFilter>(std::move(mesh));
    object->AddComponent<MeshRenderer>(std::move(material));
    Transform& t = object->GetTransform();
    t.SetPosition(position);
    t.SetEulerAngles(euler);
    t.SetLocalScale(scale);
    return *object;
}

std::shared_ptr<Texture2D> Checker()
{
    auto texture = std::make_shared<Texture2D>(64, 32);
    texture->name = "Checker";
    // Squares are 8 pixels wide, which gives 8 by 4 of them. Pixel (0, 0) sums to 0 and is blue,
    // (8, 0) sums to 1 and is light, and (8, 8) sums to 2 and is blue again.
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 64; ++x)
            texture->SetPixel(
                x, y, ((x / 8 + y / 8) % 2) ? Color32{250, 246, 238, 255} : Color32{92, 140, 214, 255});
    return texture;
}

std::shared_ptr<Mesh> VertexColouredCube()
{
    auto mesh = Primitives::Cube(0.7f);
    mesh->colors.resize(mesh->vertices.size());
    for (std::size_t i = 0; i < mesh->vertices.size(); ++i)
    {
        // Maps a corner coordinate from -0.35..0.35 to 0..1, so the divisor must match the size
        // given to Cube. At x = -0.35 p.x is 0 and red is 0.35; at x = 0.35 p.x is 1 and red is
        // 1.0.
        const Vector3 p = mesh->vertices[i] / 0.7f + 0.5f;
        mesh->colors[i] = Color(0.35f + 0.65f * p.x, 0.35f + 0.65f * p.y, 0.35f + 0.65f * p.z, 1.0f);
    }
    mesh->MarkModified();
    return mesh;
}

Camera& MakeCamera(const char* name, Vector3 position, Vector3 target)
{
    SceneObject* object = SceneObject::Create(name);
    // The position comes first because LookAt works out the direction from where the camera
    // stands.
    object->GetTransform().SetPosition(position);
    object->GetTransform().LookAt(target);
    return object->AddComponent<Camera>();
}

// A translucent strip with three swatches along the bottom; the last one is clipped to half.
void DrawStrip(UiDrawList& list, const std::shared_ptr<Texture2D>& ramp)
{
    const float w = static_cast<float>(Screen::Width());
    const float h = static_cast<float>(Screen::Height());
    auto quad = [&list](Rect r, Color32 color, std::shared_ptr<Texture2D> texture, const PixelRect* clip)
    {
        // Taken before the pushes, so the indices point at this quad's own four vertices. The
        // second quad starts at 4 and gets 4, 5, 6 and 4, 6, 7.
        const auto base = static_cast<std::uint32_t>(list.vertices.size());
        list.vertices.push_back({{r.x, r.y}, {0, 0}, color});
        list.vertices.push_back({{r.x, r.y + r.height}, {0, 1}, color});
        list.vertices.push_back({{r.x + r.width, r.y + r.height}, {1, 1}, color});
        list.vertices.push_back({{r.x + r.width, r.y}, {1, 0}, color});
        const auto first = static_cast<std::uint32_t>(list.indices.size());
        list.indices.insert(list.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
        UiDrawCommand command{std::move(texture), first, 6, clip != nullptr, clip ? *clip : PixelRect{}};
        list.commands.push_back(std::move(command));
    };
    const float margin = w * 0.05f;
    const float stripHeight = h * 0.09f;
    quad({margin, margin, w - 2 * margin, stripHeight}, {255, 255, 255, 150}, nullptr, nullptr);
    const float size = stripHeight * 0.6f;
    const float y = margin + (stripHeight - size) * 0.5f;
    // Four equal gaps surround three swatches. With w = h = 1000 the margin is 50, the strip is 90
    // high, a swatch is 54 and the gap is 184.5, so the swatches start at 234.5, 473 and 711.5.
    const float gap = (w - 2 * margin - 3 * size) / 4.0f;
    quad({margin + gap, y, size, size}, {255, 122, 96, 255}, nullptr, nullptr);
    quad({margin + 2 * gap + size, y, size, size}, {255, 255, 255, 255}, ramp, nullptr);
    const Rect last{margin + 3 * gap + 2 * size, y, size, size};
    // Half the swatch's width and its full height. The casts drop fractions, and the extra row
    // makes up for that at the far edge.
    const PixelRect clip{static_cast<int>(last.x), static_cast<int>(last.y), static_cast<int>(size * 0.5f),
                         static_cast<int>(size) + 1};
    quad(last, {70, 170, 160, 255}, nullptr, &clip);
}

void Start(Host::AppContext&)
{
    Camera& main = MakeCamera("Main Camera", {0.0f, 3.4f, -7.2f}, {0.0f, 0.9f, 0.0f});
    main.GetSceneObject().SetTag(Camera::MainCameraTag);
    main.fieldOfView = 48.0f;

    auto floor = Lit({0.86f, 0.80f, 0.74f});
    Place("Floor", Primitives::Cylinder(3.4f, 0.2f, 96), floor, {0.0f, -0.1f, 0.4f});

    Place("Torus", Primitives::Torus(0.55f, 0.2f, 48, 24), Lit({1.0f, 0.78f, 0.32f}), {-1.15f, 0.75f, 1.3f},
          {75.0f, 20.0f, 0.0f})
        .AddComponent<Spin>(Vector3(0, 0, 1), 25.0f);
    Place("Cylinder", Primitives::Cylinder(0.42f, 2.0f, 48), Lit({0.62f, 0.56f, 0.92f}), {0.0f, 0.8f, 1.9f},
          {0, 0, 0}, {1.0f, 0.8f, 1.0f});
    Place("Cube", Primitives::Cube(1.0f), Lit({0.27f, 0.72f, 0.68f}), {1.2f, 0.5f, 1.2f}, {0.0f, 35.0f, 0.0f})
        .AddComponent<Spin>(Vector3(0, 1, 0), -20.0f);

    Place("Sphere", Primitives::Sphere(0.55f, 48, 24), Lit({1.0f, 0.47f, 0.38f}), {-1.0f, 0.55f, -0.5f});
    auto checker = Lit(Color::White());
    checker->mainTexture = Checker();
    Place("Textured sphere", Primitives::Sphere(0.55f, 48, 24), checker, {1.0f, 0.55f, -0.5f})
        .AddComponent<Spin>(Vector3(0, 1, 0), 30.0f);
    Place("Colour cube", VertexColouredCube(), Lit(Color::White()), {0.0f, 1.75f, 0.4f}, {35.0f, 45.0f, 0.0f})
        .AddComponent<Spin>(Vector3(1, 1, 0), 40.0f);

    auto glass = Lit({0.55f, 0.78f, 1.0f, 0.45f});
    glass->transparent = true;
    Place("Glass sphere", Primitives::Sphere(0.42f, 48, 24), glass, {0.0f, 0.42f, -1.5f});

    // A camera looking down on the scene draws into a texture shown on a panel at the back.
    auto target = std::make_shared<RenderTexture>(128, 128);
    // The small z offset keeps the view direction from running exactly along the vertical, where a
    // look-at has no defined roll.
    Camera& top = MakeCamera("Top Camera", {0.0f, 7.0f, -0.01f}, {0.0f, 0.0f, 0.0f});
    top.targetTexture = target;
    top.depth = -1.0f;
    top.fieldOfView = 40.0f;
    top.clearMode = CameraClear::SolidColor;
    top.clearColor = {0.16f, 0.18f, 0.24f, 1.0f};
    top.cullingMask = ~LayerMask::Of(PanelLayer);
    auto screen = std::make_shared<Material>();
    // The texture already holds lit colours, so lighting the panel again would shade the picture
    // twice.
    screen->shading = ShadingModel::Unlit;
    screen->mainTexture = target->ColorTexture();
    SceneObject& panel =
        Place("Panel", Primitives::Plane(1.5f, 1.5f), screen, {0.0f, 3.0f, 3.2f}, {-90.0f, 0.0f, 0.0f});
    panel.SetLayer(PanelLayer);
    // The frame is 0.08 deep around z = 3.26, so its front face is at 3.22, just behind the panel
    // at 3.2. Being 1.62 wide against 1.5, it shows a rim of 0.06 on each side.
    Place("Panel frame", Primitives::Cube(1.0f), Lit({0.3f, 0.3f, 0.34f}), {0.0f, 3.0f, 3.26f}, {0, 0, 0},
          {1.62f, 1.62f, 0.08f})
        .SetLayer(PanelLayer);

    auto ramp = std::make_shared<Texture2D>(32, 1);
    // Dividing by 31, not 32, makes the last pixel reach exactly 1: x = 0 is full red with no
    // blue, x = 31 is full blue with no red.
    for (int x = 0; x < 32; ++x)
        ramp->SetPixel(x, 0, Color32::From({1.0f - x / 31.0f, 0.55f, x / 31.0f, 1.0f}));
    // The provider holds its own share of the ramp, which therefore outlives Start. DrawStrip
    // reads the screen size on each call, so the strip follows a resize.
    UiDrawList::SetProvider([ramp](UiDrawList& list) { DrawStrip(list, ramp); });
}

void Stop()
{
    // The provider is set outside the scene, so it is cleared here; otherwise the strip would go
    // on being drawn after the demo.
    UiDrawList::SetProvider(nullptr);
}

const Demos::DemoRegistrar registrar{
    {"render", "lit primitives, texture, vertex colours, transparency, a render texture and a UI strip",
     Start, Stop}};
} // namespace
