/*
 * Places a tool on screens of several shapes as the spray controller would, lets the placement
 * component act for one frame, and measures where the grip ends up. Place does all of this and
 * returns two readings: the world distance from the finger, which should match across tall phones,
 * and the grip's share of the screen, which should stay within fixed margins. The fixture must
 * supply the main camera first, since Place projects through it.
 */
#include "Cobbler/Game/Painting/SprayPaintController.h"
#include "Content/Models/Workshop.h"
#include "Content/Painting/ToolPlacement.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Screen.h"
#include "Engine/Core/Transform.h"
#include "Engine/Render/Camera.h"

#include <gtest/gtest.h>

namespace
{
using Game::Painting::SprayPaintController;

struct Placed
{
    float distance;        // world units from the finger's point to the grip, 5 units out
    Engine::Vector2 share; // the grip's place on the screen, as shares of its width and height
};

// The tool placed as its controller places it for a finger at `share` of the screen, and its
// grip lifted for the screen's shape.
Placed Place(Engine::Runtime& runtime, int width, int height, Engine::Vector2 share)
{
    // The size is set before anything is projected, because screen points are converted to world
    // points for this screen.
    Engine::Screen::SetSize(width, height);
    const Engine::Vector2 screen(static_cast<float>(width), static_cast<float>(height));
    const Engine::Vector2 finger = share * screen;
    const Engine::Camera& camera = *Engine::Camera::Main();
    const float depth = SprayPaintController::CameraDistance;
    auto* tool = Engine::SceneObject::Create("Tool");
    tool->GetTransform().SetEulerAngles({0.0f, 30.0f, 0.0f});
    // The tool goes to the limited point, while the distance below is measured from the finger
    // itself, so it includes the controller's offset.
    const Engine::Vector2 at = SprayPaintController::LimitXYByBorders(finger, screen);
    tool->GetTransform().SetPosition(camera.ScreenToWorldPoint({at.x, at.y, depth}));
    auto* grip = Engine::SceneObject::Create("Grip", &tool->GetTransform());
    grip->AddComponent<Content::ToolPlacement>();
    // The grip's component moves it during this frame; its position is read only afterwards.
    runtime.Step(1.0f / 60.0f);
    const Engine::Vector3 gripAt = grip->GetTransform().Position();
    const Placed placed{glm::distance(camera.ScreenToWorldPoint({finger.x, finger.y, depth}), gripAt),
                        Engine::Vector2(camera.WorldToScreenPoint(gripAt)) / screen};
    // Destruction completes in the next frame, so one more is run to keep this tool out of the
    // following placement.
    Engine::SceneObject::Destroy(tool);
    runtime.Step(1.0f / 60.0f);
    return placed;
}

struct Shape
{
    int width;
    int height;
};
constexpr Shape Phones[] = {{540, 960}, {540, 1170}, {1080, 2340}, {1080, 2400}, {1080, 1920}};

class ToolPlacementTest : public ::testing::Test
{
protected:
    ToolPlacementTest()
    {
        auto* cameraObject = Engine::SceneObject::Create("Camera");
        // The tag makes this the camera that Camera::Main() finds, and Place dereferences that
        // result.
        cameraObject->SetTag(Engine::Camera::MainCameraTag);
        cameraObject->GetTransform().SetPosition({0.4f, 4.3f, -4.8f});
        cameraObject->GetTransform().LookAt({0.0f, 0.0f, 0.0f});
        Content::Models::Workshop::SetUpCamera(cameraObject->AddComponent<Engine::Camera>());
    }

    Engine::Runtime runtime;
};

TEST_F(ToolPlacementTest, ATallPhoneKeepsTheToolAsFarBelowTheFingerAsNineBySixteen)
{
    const Engine::Vector2 finger(0.4f, 0.75f);
    const float reference = Place(runtime, 540, 960, finger).distance;
    // The tolerance is one percent of this distance, so the comparison needs a reference that is
    // clearly not zero.
    ASSERT_GT(reference, 1.0f);
    for (const Shape shape : Phones)
        EXPECT_NEAR(Place(runtime, shape.width, shape.height, finger).distance, reference, 0.01f * reference)
            << shape.width << "x" << shape.height;
    // Wider than 9:16 the controller's drop is left as it is.
    EXPECT_EQ(Content::ToolPlacement::LiftPixels({1536.0f, 2048.0f}), 0.0f);
}

TEST_F(ToolPlacementTest, AFingerNearAnEdgeKeepsTheToolInsideAndAboveTheButtons)
{
    using Content::ToolPlacement;
    struct Case
    {
        Engine::Vector2 finger;
        Engine::Vector2 grip; // negative: wherever the controller's drop puts it
    };
    // The first two fingers differ in height yet expect the same grip height, which shows a clamp
    // and not a fixed offset. The third is clamped on both axes at once, the fourth at the right
    // side only.
    const Case cases[] = {
        {{0.5f, 0.05f}, {0.5f, ToolPlacement::Floor}},
        {{0.5f, 0.3f}, {0.5f, ToolPlacement::Floor}},
        {{0.02f, 0.3f}, {ToolPlacement::Side, ToolPlacement::Floor}},
        {{0.98f, 0.8f}, {1.0f - ToolPlacement::Side, -1.0f}},
    };
    for (const Shape shape : Phones)
        for (const Case& c : cases)
        {
            const Engine::Vector2 grip = Place(runtime, shape.width, shape.height, c.finger).share;
            EXPECT_NEAR(grip.x, c.grip.x, 0.005f) << shape.width << "x" << shape.height;
            if (c.grip.y >= 0.0f)
            {
                EXPECT_NEAR(grip.y, c.grip.y, 0.005f) << shape.width << "x" << shape.height;
            }
        }
}
} // namespace
