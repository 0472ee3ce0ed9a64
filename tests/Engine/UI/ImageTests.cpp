/*
 * Checks the geometry of UI images at two levels. Some tests hand PopulateMesh a rectangle
 * directly and measure the resulting triangles by area, centroid, corner position and texture
 * coordinates. The others build canvases, call Step, and then look at the commands
 * UiDrawList::Collect gathers, in one case also at the pixels a software raster makes of them.
 * Canvas units are two to a pixel there, so expected clip rectangles and sample points are half
 * the sizes given to the elements.
 */
#include "UiFixture.h"

#include "DrawListRaster.h"
#include "Engine/UI/BuiltinSprites.h"
#include "Engine/UI/Mask.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UiSystem.h"

#include <cmath>

using namespace Engine;
using namespace Engine::UI;

namespace
{
// Adds up half the cross product of two edges for each index triple, which is positive for
// counter-clockwise corners with y up: (0,0), (1,0), (0,1) gives +0.5. A reversed triangle fails
// the expectation and also lowers the sum, so folded geometry cannot pass as the right area.
// Triangles of no area are accepted, and an empty mesh gives 0.
float Area(const UiMesh& mesh)
{
    float area = 0.0f;
    // Written as i + 2 < size because the size is unsigned: size - 2 would wrap around for an
    // empty mesh.
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3)
    {
        const Vector2 a = mesh.vertices[mesh.indices[i]].position, b = mesh.vertices[mesh.indices[i + 1]].position,
                      c = mesh.vertices[mesh.indices[i + 2]].position;
        const float signedArea = 0.5f * ((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y));
        EXPECT_GE(signedArea, 0.0f) << "triangles face the viewer";
        area += signedArea;
    }
    return area;
}

// The centre of the mesh's area.
Vector2 Centroid(const UiMesh& mesh)
{
    Vector2 sum{0.0f};
    float total = 0.0f;
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3)
    {
        const Vector2 a = mesh.vertices[mesh.indices[i]].position, b = mesh.vertices[mesh.indices[i + 1]].position,
                      c = mesh.vertices[mesh.indices[i + 2]].position;
        const float area = 0.5f * std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y));
        // A triangle's centre is the mean of its corners. Weighting it by area makes the result
        // independent of how the shape was cut into triangles.
        sum += (a + b + c) / 3.0f * area;
        total += area;
    }
    // A mesh without area has no centre; returning zero avoids dividing by zero.
    return total > 0.0f ? sum / total : Vector2(0.0f);
}
} // namespace

using ImageTest = UiTest::UiFixture;

TEST_F(ImageTest, FilledImagesCoverTheirFillAmount)
{
    Canvas& canvas = MakeCanvas();
    Image& image = AddImage("Fill", canvas, {0, 0}, {200, 100});
    image.sprite = BuiltinSprites::Get("circle");
    image.type = ImageType::Filled;
    // Centred on the origin, so each expected centroid is simply the offset from the middle. Half
    // filled from the left covers x -100 to 0 and has its centre at -50; half filled from the
    // bottom covers y -50 to 0, with its centre at -25.
    const Rect rect{-100, -50, 200, 100};
    struct Case
    {
        FillMethod method;
        FillOrigin origin;
        bool clockwise;
        float amount;
        Vector2 centroid; // where the filled part lies, when something is filled
    };
    const Case cases[] = {
        {FillMethod::Horizontal, FillOrigin::Left, true, 0.0f, {}},
        {FillMethod::Horizontal, FillOrigin::Left, true, 0.5f, {-50, 0}},
        {FillMethod::Horizontal, FillOrigin::Right, true, 0.5f, {50, 0}},
        {FillMethod::Horizontal, FillOrigin::Left, true, 1.0f, {0, 0}},
        {FillMethod::Vertical, FillOrigin::Bottom, true, 0.5f, {0, -25}},
        {FillMethod::Vertical, FillOrigin::Top, true, 0.5f, {0, 25}},
        {FillMethod::Radial360, FillOrigin::Top, true, 0.0f, {}},
        // From the top, clockwise: the right half first.
        {FillMethod::Radial360, FillOrigin::Top, true, 0.5f, {50, 0}},
        {FillMethod::Radial360, FillOrigin::Top, false, 0.5f, {-50, 0}},
        {FillMethod::Radial360, FillOrigin::Bottom, true, 0.5f, {-50, 0}},
        {FillMethod::Radial360, FillOrigin::Left, true, 0.5f, {0, 25}},
        {FillMethod::Radial360, FillOrigin::Right, false, 0.5f, {0, 25}},
        {FillMethod::Radial360, FillOrigin::Top, true, 0.25f, {50, 25}}, // the top-right quarter
        {FillMethod::Radial360, FillOrigin::Bottom, true, 1.0f, {0, 0}},
    };
    const Rect uv = image.sprite->UvRect();
    for (const Case& c : cases)
    {
        image.fillMethod = c.method;
        image.fillOrigin = c.origin;
        image.fillClockwise = c.clockwise;
        image.SetFillAmount(c.amount);
        UiMesh mesh;
        image.PopulateMesh(mesh, rect);
        const std::string what = std::to_string(static_cast<int>(c.method)) + "/" +
                                 std::to_string(static_cast<int>(c.origin)) + " at " + std::to_string(c.amount);
        // The whole rectangle is 20000 square units, so an amount of 0.25 must cover 5000
        // whichever method cuts it.
        EXPECT_NEAR(Area(mesh), c.amount * 200 * 100, 1e-2f) << what;
        // With nothing filled there is no centroid to compare, only the zero area above.
        if (c.amount > 0.0f)
        {
            EXPECT_NEAR(Centroid(mesh).x, c.centroid.x, 1e-2f) << what;
            EXPECT_NEAR(Centroid(mesh).y, c.centroid.y, 1e-2f) << what;
        }
        // Texture coordinates follow the position: the sprite is not squeezed into the part.
        for (const UiVertex& v : mesh.vertices)
        {
            // A linear map from the full rectangle to the sprite's part of the texture: a vertex
            // at x = 0 is halfway across and must have u = uv.x + uv.width / 2, even when it is
            // the edge of a half-filled image.
            EXPECT_NEAR(v.uv.x, uv.x + (v.position.x - rect.x) / rect.width * uv.width, 1e-5f) << what;
            EXPECT_NEAR(v.uv.y, uv.y + (v.position.y - rect.y) / rect.height * uv.height, 1e-5f) << what;
        }
    }
    // Amounts outside 0 to 1 are clamped when they are set, so reading the value back gives the
    // limit.
    image.SetFillAmount(1.7f);
    EXPECT_EQ(image.FillAmount(), 1.0f);
    image.SetFillAmount(-2.0f);
    EXPECT_EQ(image.FillAmount(), 0.0f);
}

TEST_F(ImageTest, SlicedImagesKeepTheirCorners)
{
    Canvas& canvas = MakeCanvas();
    Image& image = AddImage("Panel", canvas, {0, 0}, {400, 200});
    image.sprite = BuiltinSprites::Get("rounded"); // 64 x 64 with 28-pixel borders
    image.type = ImageType::Sliced;
    UiMesh mesh;
    image.PopulateMesh(mesh, {-200, -100, 400, 200});
    // A three by three grid of quads with six indices each. The assertion is fatal because the
    // checks below index into the vertices.
    ASSERT_EQ(mesh.indices.size(), 9u * 6u);
    EXPECT_NEAR(Area(mesh), 400 * 200, 1e-2f);
    // The bottom-left corner piece keeps its 28 units and shows exactly the sprite's corner.
    const Rect uv = image.sprite->UvRect();
    // Vertex 2 is the corner of the first quad diagonally opposite its bottom-left start: -200 +
    // 28 = -172 and -100 + 28 = -72. Its u lies 28/64 = 0.4375 of the way across the sprite.
    EXPECT_EQ(mesh.vertices[2].position, Vector2(-172, -72));
    EXPECT_NEAR(mesh.vertices[2].uv.x, uv.x + uv.width * 28.0f / 64.0f, 1e-6f);

    // Smaller than its borders: the corners shrink together and never overlap.
    mesh.Clear();
    // The left and right borders want 56 units and get 28. Had they kept their size, the middle
    // column would have a negative width, and Area would report its reversed triangles.
    image.PopulateMesh(mesh, {0, 0, 28, 200});
    EXPECT_NEAR(Area(mesh), 28 * 200, 1e-2f);
    for (const UiVertex& v : mesh.vertices)
        EXPECT_LE(v.position.x, 28.0f);

    // Without the centre piece eight of the nine quads remain.
    image.fillCenter = false;
    mesh.Clear();
    image.PopulateMesh(mesh, {-200, -100, 400, 200});
    EXPECT_EQ(mesh.indices.size(), 8u * 6u);
}

TEST_F(ImageTest, PreserveAspectFitsTheSpriteCentred)
{
    Canvas& canvas = MakeCanvas();
    Image& image = AddImage("Icon", canvas, {0, 0}, {300, 100});
    image.sprite = BuiltinSprites::Get("coin");
    image.preserveAspect = true;
    UiMesh mesh;
    // The expected corners are those of a 100 x 100 square: the height of 100 is the tighter
    // limit, and the spare 200 units of width are split evenly on both sides.
    image.PopulateMesh(mesh, {-150, -50, 300, 100});
    EXPECT_EQ(mesh.vertices[0].position, Vector2(-50, -50));
    EXPECT_EQ(mesh.vertices[2].position, Vector2(50, 50));
}

using DrawList = UiTest::UiFixture;

TEST_F(DrawList, MasksScissorTheirChildrenAndCanvasesDrawInSortingOrder)
{
    // The canvas with the higher sorting order is made first, so drawing in order of creation
    // would put the cover's command at the front and fail below.
    Canvas& top = MakeCanvas("Top", 10);
    Canvas& bottom = MakeCanvas("Bottom", -1);
    Image& cover = AddImage("Cover", top, {0, 0}, {100, 100});
    cover.color = {0, 0, 1, 1};
    Image& background = AddImage("Background", bottom, {0, 0}, {1080, 1920});
    background.color = {0.2f, 0.2f, 0.2f, 1};
    SceneObject& viewport = Element("Viewport", bottom, {0, -400}, {400, 200});
    // The mask still clips its children but its own image is not drawn, which is why the viewport
    // adds no command to the expected three.
    viewport.AddComponent<Mask>().showMaskGraphic = false;
    viewport.AddComponent<Image>();
    Image& wide = AddImage("Wide", *viewport.GetRectTransform(), {0, 0}, {1000, 100});
    wide.sprite = BuiltinSprites::Get("rounded");
    wide.type = ImageType::Sliced;
    Image& hidden = AddImage("Hidden", bottom, {0, 0}, {100, 100});
    hidden.GetSceneObject().SetActive(false);
    Step();

    UiDrawList list;
    UiDrawList::Collect(list);
    ASSERT_EQ(list.commands.size(), 3u) << "background, masked slices, cover";
    EXPECT_FALSE(list.commands[0].clipped);
    EXPECT_EQ(list.commands[0].texture, nullptr);
    EXPECT_TRUE(list.commands[1].clipped);
    // The viewport's centre is 400 units below the canvas centre, at pixel (270, 280). Its 400 x
    // 200 units are 200 x 100 pixels, so the clip starts at (170, 230).
    EXPECT_EQ(list.commands[1].clip.x, 170);
    EXPECT_EQ(list.commands[1].clip.y, 230);
    EXPECT_EQ(list.commands[1].clip.width, 200);
    EXPECT_EQ(list.commands[1].clip.height, 100);
    EXPECT_EQ(list.commands[1].texture, wide.sprite->Texture());
    EXPECT_EQ(list.commands[1].indexCount, 9u * 6u);
    EXPECT_EQ(list.vertices[list.indices[list.commands[2].firstIndex]].color, (Color32{0, 0, 255, 255}));

    // What reaches the screen: the wide bar only inside its mask.
    UiTest::DrawListRaster raster(540, 960);
    raster.Draw(list);
    // Unclipped, the bar would span x 20 to 520 and y 255 to 305, so (100, 280) lies on the bar
    // but left of the mask's edge at 170. Pixel (20, 20) has only the background and serves as the
    // reference.
    const Color32 grey = raster.Image().GetPixel(100, 280);
    EXPECT_EQ(grey, raster.Image().GetPixel(20, 20)) << "outside the mask the bar is cut";
    EXPECT_NE(raster.Image().GetPixel(270, 280), grey) << "inside the mask the bar shows";
    EXPECT_EQ(raster.Image().GetPixel(270, 480), (Color32{0, 0, 255, 255}));
}

TEST_F(DrawList, GraphicsOfOneTextureAndClipShareACommand)
{
    Canvas& canvas = MakeCanvas();
    for (const char* name : {"coin", "key", "star"})
        AddImage(name, canvas, {0, 0}, {100, 100}).sprite = BuiltinSprites::Get(name);
    Image& invisible = AddImage("Invisible", canvas, {0, 0}, {100, 100});
    invisible.color = Color::Clear();
    Step();
    UiDrawList list;
    UiDrawList::Collect(list);
    ASSERT_EQ(list.commands.size(), 1u) << "one atlas, no clip: one command; a clear image draws nothing";
    EXPECT_EQ(list.commands[0].indexCount, 3u * 6u);

    // Nothing live, nothing drawn, and the frame hook goes away with the last canvas.
    Object::DestroyImmediate(&canvas.GetSceneObject());
    // Collecting into the list that still holds the earlier command also checks that old contents
    // are dropped.
    UiDrawList::Collect(list);
    EXPECT_TRUE(list.commands.empty());
}
