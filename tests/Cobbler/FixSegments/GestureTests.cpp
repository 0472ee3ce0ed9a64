/*
 * Checks two swipe tests that work on start and end points in screen pixels. The first also looks
 * into the scene: both ends must hit a collider on its own layer, so its fixture builds a camera
 * and two boxes. The second uses the coordinates alone and needs no scene. The tables sit right at
 * the limits, so a change from "more than" to "at least" shows up as a failure.
 */
#include "Cobbler/FixSegments/FixSoleWithAction.h"
#include "Cobbler/FixSegments/TouchableGesture.h"
#include "Engine/Core/LayerMask.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Screen.h"
#include "Engine/Core/Transform.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Render/Camera.h"

#include <gtest/gtest.h>

namespace
{
using Engine::Vector3;

// A main camera looking at a wide "Touchable" box that covers the middle band of the screen
// (x from about 70 to 470 pixels), and nothing else to hit.
class TouchableGestureTest : public ::testing::Test
{
protected:
    TouchableGestureTest()
    {
        // The pixel positions in the tests hold only for this size, together with the camera's
        // distance below.
        Engine::Screen::SetSize(540, 960);
        auto* cameraObject = Engine::SceneObject::Create("Main Camera");
        cameraObject->SetTag(Engine::Camera::MainCameraTag);
        cameraObject->AddComponent<Engine::Camera>();
        cameraObject->GetTransform().SetPosition({0.0f, 0.0f, -5.0f});
        auto* tear = Engine::SceneObject::Create("Tear");
        // Only this box is on the layer the gesture looks for.
        tear->SetLayer(Engine::LayerMask::RegisterLayer(FixSegments::TouchableGesture::LayerName));
        tear->AddComponent<Engine::BoxCollider>(Vector3(0.0f), Vector3(2.0f, 0.4f, 0.2f));
        auto* other = Engine::SceneObject::Create("Beside");
        // The tear's 2 units span about 400 pixels, so 1.5 units up is some 300 pixels above the
        // middle. Swipe ends at +300 therefore meet this box, and are refused because it is not on
        // the gesture's layer.
        other->AddComponent<Engine::BoxCollider>(Vector3(0.0f, 1.5f, 0.0f), Vector3(2.0f, 0.4f, 0.2f));
    }
    Engine::Runtime runtime;
};

// Both points are in screen pixels; `passes` is the expected answer.
struct Swipe
{
    Vector3 from;
    Vector3 to;
    bool passes;
};

TEST_F(TouchableGestureTest, BothEndsOnTheTearAndMoreThanAHundredPixelsApart)
{
    // The centre of the 540 by 960 screen, where the tear lies.
    const Vector3 middle(270.0f, 480.0f, 0.0f);
    // The ends at 150 pixels to either side stay within the tear's half-width of about 200. The
    // fourth swipe is 600 pixels long and crosses the tear, yet fails: only its ends count, not
    // the path between them.
    const Swipe swipes[] = {
        {middle - Vector3(50, 0, 0), middle + Vector3(50, 0, 0), false},   // exactly 100
        {middle - Vector3(50, 0, 0), middle + Vector3(51, 0, 0), true},    // 101
        {middle + Vector3(0, 300, 0), middle + Vector3(150, 0, 0), false}, // starts beside the tear
        {middle + Vector3(0, 300, 0), middle + Vector3(0, -300, 0), false},
        {middle - Vector3(150, 0, 0), middle + Vector3(0, 300, 0), false}, // ends beside it
        {middle - Vector3(150, 0, 0), middle + Vector3(150, 0, 0), true},
    };
    for (const Swipe& swipe : swipes)
        EXPECT_EQ(FixSegments::TouchableGesture::Passes(swipe.from, swipe.to), swipe.passes)
            << swipe.from.x << "," << swipe.from.y << " -> " << swipe.to.x << "," << swipe.to.y;
}

TEST(FixSoleWithAction, AcceptsOnlyUpwardSwipesLongerThanTwoHundredPixels)
{
    const Vector3 start(200.0f, 300.0f, 0.0f);
    // Two limits act together: at least 200 pixels up, and more than 200 in length. (200, 200) is
    // about 283 long and passes; (300, 199) is about 360 long but one pixel short in height; (0,
    // 200) has the height but not the length.
    const Swipe swipes[] = {
        {start, start + Vector3(0, 200, 0), false}, // passes the first two tests, not the length
        {start, start + Vector3(0, 201, 0), true},
        {start, start + Vector3(200, 200, 0), true},                     // up and sideways at once
        {start, start + Vector3(0, 199, 0) + Vector3(300, 0, 0), false}, // long, but less than 200 up
        {start, start - Vector3(0, 500, 0), false},                      // down
        {start, start + Vector3(500, 0, 0), false},                      // sideways
    };
    for (const Swipe& swipe : swipes)
        EXPECT_EQ(FixSegments::FixSoleWithAction::IsSwipeUp(swipe.from, swipe.to), swipe.passes)
            << swipe.to.x - swipe.from.x << "," << swipe.to.y - swipe.from.y;
}
} // namespace
