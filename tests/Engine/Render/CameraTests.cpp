/*
 * Checks how a camera maps between world space and pixels, which camera counts as the main one,
 * and how the field of view adapts to the screen's shape. Screen size is static state, so the
 * fixture sets it to 540 x 960 before each test, and tests that change it do so through
 * Screen::SetSize. Screen points carry the depth in front of the camera in z, with x and y in
 * pixels from the bottom left. Expected values follow from the pinhole geometry and not from
 * stored results.
 */
#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Screen.h"
#include "Engine/Core/Transform.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/RenderTexture.h"

#include <gtest/gtest.h>

namespace
{
using namespace Engine;

void ExpectNear(Vector3 a, Vector3 b, float tolerance = 1e-3f)
{
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

class CameraTest : public ::testing::Test
{
protected:
    // Puts the centre of the view at pixel (270, 480) and the aspect at 9/16, numbers the tests
    // below rely on.
    void SetUp() override { Screen::SetSize(540, 960); }

    // The scene object holds the component, so the reference is good only until that object is
    // destroyed.
    Camera& Make(Vector3 position, Vector3 euler = Vector3(0.0f))
    {
        SceneObject* object = SceneObject::Create("Camera");
        object->GetTransform().SetPosition(position);
        object->GetTransform().SetEulerAngles(euler);
        return object->AddComponent<Camera>();
    }

    Runtime runtime_;
};

TEST_F(CameraTest, ScreenAndWorldPointsRoundTripForAnyPose)
{
    struct Case
    {
        Vector3 position;
        Vector3 euler;
        Rect viewport;
    };
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 0}, {0, 0, 1, 1}},
        {{1, 2, -5}, {20, 30, 0}, {0, 0, 1, 1}},
        {{-3, 4, 2}, {-45, 200, 10}, {0, 0, 1, 1}},
        {{0, 1, -2}, {0, 0, 0}, {0.25f, 0.5f, 0.5f, 0.5f}},
    };
    // Centre, one corner, almost the opposite corner and an arbitrary pixel, at depths from 0.5 to
    // 30. With the last viewport, which covers x 135 to 405 and y 480 to 960, some of them lie
    // outside it, and the mapping must still invert there.
    const Vector3 screens[] = {{270, 480, 5}, {0, 0, 1}, {539, 959, 30}, {100, 800, 0.5f}};
    for (const Case& c : cases)
    {
        Camera& camera = Make(c.position, c.euler);
        camera.rect = c.viewport;
        for (const Vector3& screen : screens)
        {
            SCOPED_TRACE(testing::Message() << "screen " << screen.x << "," << screen.y << "," << screen.z);
            const Vector3 world = camera.ScreenToWorldPoint(screen);
            // The tolerance grows with depth because rounding errors do: 0.06 at depth 30, but no
            // less than 0.002 close to the camera.
            ExpectNear(camera.WorldToScreenPoint(world), screen, 2e-3f * std::max(1.0f, screen.z));
            // The point lies on the ray through the same pixel, screen.z in front of the camera.
            const Ray ray = camera.ScreenPointToRay(Vector2(screen));
            // The length of the cross product with a unit vector is the point's distance from the
            // ray's line. The next two checks add that the point is not behind the origin and that
            // the direction really has unit length.
            EXPECT_LT(glm::length(glm::cross(world - ray.origin, ray.direction)),
                      2e-3f * std::max(1.0f, screen.z));
            EXPECT_GT(glm::dot(world - ray.origin, ray.direction), -1e-4f);
            EXPECT_NEAR(glm::length(ray.direction), 1.0f, 1e-5f);
            // Depth is measured along the camera's forward axis, not along the ray, so towards the
            // corners the distance to the point is greater than screen.z.
            EXPECT_NEAR(glm::dot(world - c.position, camera.GetTransform().Forward()), screen.z, 1e-3f);
        }
        // Removes this pose's camera before the next one is made; the camera reference dangles
        // from here on.
        Object::DestroyImmediate(&camera.GetSceneObject());
    }
}

TEST_F(CameraTest, ScreenOriginIsBottomLeftWithYUpInALeftHandedWorld)
{
    Camera& camera = Make({0, 0, 0}); // looking down +z
    const Vector3 centre = camera.WorldToScreenPoint({0, 0, 10});
    ExpectNear(centre, {270, 480, 10});
    EXPECT_GT(camera.WorldToScreenPoint({0, 1, 10}).y, 480.0f); // above: higher y
    EXPECT_GT(camera.WorldToScreenPoint({1, 0, 10}).x, 270.0f); // +x is to the right
    EXPECT_LT(camera.WorldToScreenPoint({0, 0, -10}).z, 0.0f);  // behind the camera

    const Ray bottomLeft = camera.ScreenPointToRay(Vector2(0, 0));
    EXPECT_LT(bottomLeft.direction.x, 0.0f);
    EXPECT_LT(bottomLeft.direction.y, 0.0f);
    EXPECT_GT(bottomLeft.direction.z, 0.0f);
    ExpectNear(camera.ScreenPointToRay(Vector2(270, 480)).direction, {0, 0, 1});
    // Rays start on the near plane and not at the camera's position.
    EXPECT_NEAR(camera.ScreenPointToRay(Vector2(270, 480)).origin.z, camera.nearClipPlane, 1e-5f);

    // The top edge of the view is fieldOfView / 2 above the axis.
    const Vector3 top = camera.ScreenToWorldPoint({270, 960, 1});
    EXPECT_NEAR(std::atan2(top.y, top.z) * Math::Rad2Deg, camera.fieldOfView * 0.5f, 1e-3f);
}

TEST_F(CameraTest, ViewportAndTargetTextureSetThePixelSpace)
{
    Camera& camera = Make({0, 0, 0});
    // The viewport is given in fractions of the target as x, y, width, height: half of 540 x 960
    // from the middle gives pixels 270, 0, 270, 480. Its centre is at 270 + 135 = 405 and 240, and
    // world points straight ahead land there.
    camera.rect = {0.5f, 0.0f, 0.5f, 0.5f};
    EXPECT_EQ(camera.PixelRect(), (Rect{270, 0, 270, 480}));
    ExpectNear(camera.WorldToScreenPoint({0, 0, 3}), {405, 240, 3});

    camera.rect = {0, 0, 1, 1};
    // A target texture replaces the screen as the source of size and aspect, so the centre moves
    // to (32, 16).
    camera.targetTexture = std::make_shared<RenderTexture>(64, 32);
    EXPECT_EQ(camera.TargetSize(), Vector2Int(64, 32));
    EXPECT_FLOAT_EQ(camera.Aspect(), 2.0f);
    ExpectNear(camera.WorldToScreenPoint({0, 0, 3}), {32, 16, 3});
}

TEST_F(CameraTest, MainIsTheEnabledTaggedCameraElseTheFirstEnabled)
{
    EXPECT_EQ(Camera::Main(), nullptr);
    Camera& first = Make({0, 0, 0});
    Camera& second = Make({0, 0, 0});
    // With no tagged camera the one created first wins.
    EXPECT_EQ(Camera::Main(), &first);

    second.GetSceneObject().SetTag(Camera::MainCameraTag);
    EXPECT_EQ(Camera::Main(), &second);

    second.SetEnabled(false);
    EXPECT_EQ(Camera::Main(), &first);
    second.SetEnabled(true);
    // An inactive object rules its camera out just as a disabled component does, even when it
    // carries the tag.
    second.GetSceneObject().SetActive(false);
    EXPECT_EQ(Camera::Main(), &first);

    first.GetSceneObject().SetActive(false);
    EXPECT_EQ(Camera::Main(), nullptr);
    second.GetSceneObject().SetActive(true);
    EXPECT_EQ(Camera::Main(), &second);

    // The first camera still exists here, but on an inactive object, so it appears neither as the
    // main camera nor in the list.
    Object::DestroyImmediate(&second.GetSceneObject());
    EXPECT_EQ(Camera::Main(), nullptr);
    EXPECT_TRUE(Camera::AllCameras().empty());
}

} // namespace

namespace
{
using namespace Engine;

TEST_F(CameraTest, KeepHorizontalHoldsTheWidthOfTheViewOnEveryPortraitShape)
{
    Camera& camera = Make({0, 0, 0});
    camera.fieldOfView = 46.0f;
    // Half the horizontal angle in radians, from tan(h / 2) = tan(v / 2) * aspect. It reads the
    // camera at each call and so follows later changes of screen size. For 46 degrees at 9/16 it
    // is atan(0.4245 * 0.5625), about 13.4 degrees.
    const auto horizontal = [&]
    { return std::atan(std::tan(camera.VerticalFieldOfView() * 0.5f * Math::Deg2Rad) * camera.Aspect()); };
    Screen::SetSize(540, 960);
    const float reference = horizontal();
    EXPECT_NEAR(camera.VerticalFieldOfView(), 46.0f, 1e-4f) << "Vertical fit keeps the angle";

    camera.fieldOfViewFit = FieldOfViewFit::KeepHorizontal;
    // Matches the 540 x 960 screen on which the reference was taken, so that size must still give
    // 46 degrees vertically.
    camera.referenceAspect = 9.0f / 16.0f;
    for (const Vector2Int size : {Vector2Int(768, 1024), Vector2Int(540, 960), Vector2Int(1080, 2340),
                                  Vector2Int(1080, 2400), Vector2Int(720, 1600)})
    {
        Screen::SetSize(size.x, size.y);
        EXPECT_NEAR(horizontal(), reference, 1e-4f) << size.x << "x" << size.y;
        // The projection follows: a point on the horizontal edge of the view lands on the edge.
        const Vector3 edge(std::tan(reference) * 10.0f, 0.0f, 10.0f);
        EXPECT_NEAR(camera.WorldToScreenPoint(edge).x, static_cast<float>(size.x), 0.05f)
            << size.x << "x" << size.y;
    }
    // Taller screens see more above and below, wider ones less.
    Screen::SetSize(1080, 2340);
    // At 1080 x 2340 the vertical angle grows to about 54.7 degrees; at 768 x 1024 it shrinks to
    // about 35.3.
    EXPECT_GT(camera.VerticalFieldOfView(), 46.0f);
    Screen::SetSize(768, 1024);
    EXPECT_LT(camera.VerticalFieldOfView(), 46.0f);
}

} // namespace
