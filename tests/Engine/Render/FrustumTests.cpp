/*
 * Checks which axis-aligned boxes a view frustum keeps, for a perspective camera and for an
 * orthographic matrix, and that transformed bounds still enclose the box they came from. Both
 * frustum suites share one case type: a box given by centre and full size, and whether it should
 * be seen. The frustum is built from projection times view, so its planes are in world space and
 * boxes are tested without being transformed first.
 */
#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Screen.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Frustum.h"

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>
#include <ostream>

namespace
{
using namespace Engine;

struct BoxCase
{
    const char* name;
    Vector3 center;
    Vector3 size;
    bool seen;
};

// Found by GoogleTest through argument-dependent lookup, so failures show the case's name and not
// its bytes.
void PrintTo(const BoxCase& c, std::ostream* out)
{
    *out << c.name;
}

// A camera at the origin looking down +z: 60 degrees vertical on a square screen, near 0.3,
// far 100. At z = 10 the view reaches tan(30 deg) * 10 = 5.77 to every side.
class PerspectiveFrustum : public ::testing::TestWithParam<BoxCase>
{
protected:
    PerspectiveFrustum()
    {
        // A square screen makes the horizontal reach equal to the vertical one, so a single limit
        // serves for left, right, above and below.
        Screen::SetSize(200, 200);
        camera_ = &SceneObject::Create("Camera")->AddComponent<Camera>();
        camera_->farClipPlane = 100.0f;
    }
    // Screen size is static and outlives the fixture; without this the tests that run later in the
    // process would see 200 x 200.
    ~PerspectiveFrustum() override { Screen::SetSize(1080, 1920); }

    // Members are initialized before the constructor's body, so the runtime exists by the time the
    // camera is created there.
    Runtime runtime_;
    Camera* camera_ = nullptr;
};

TEST_P(PerspectiveFrustum, KeepsEveryBoxThatReachesIntoTheView)
{
    const BoxCase& c = GetParam();
    const Frustum frustum(camera_->ProjectionMatrix() * camera_->WorldToCameraMatrix());
    EXPECT_EQ(frustum.Intersects({c.center, c.size}), c.seen);
}

// Sizes are full extents. "left" spans x from -7.5 to -6.5, outside the reach of 6.06 even at its
// back face (z = 10.5), while "straddling the top plane" starts at y = 5.4, under 5.77. The huge
// box has no corner inside the view and must still be kept, so testing corners for being inside
// would not do. "beside the view near the camera" begins at y = 2.5, where the view reaches just
// 0.87 at z = 1.5.
INSTANTIATE_TEST_SUITE_P(
    Cases, PerspectiveFrustum,
    ::testing::Values(
        BoxCase{"inside", {0, 0, 10}, {1, 1, 1}, true}, BoxCase{"left", {-7, 0, 10}, {1, 1, 1}, false},
        BoxCase{"right", {7, 0, 10}, {1, 1, 1}, false}, BoxCase{"below", {0, -7, 10}, {1, 1, 1}, false},
        BoxCase{"above", {0, 7, 10}, {1, 1, 1}, false}, BoxCase{"behind", {0, 0, -5}, {1, 1, 1}, false},
        BoxCase{"before the near plane", {0, 0, 0.1f}, {0.1f, 0.1f, 0.1f}, false},
        BoxCase{"past the far plane", {0, 0, 102}, {1, 1, 1}, false},
        BoxCase{"straddling the left plane", {-5.77f, 0, 10}, {1, 1, 1}, true},
        BoxCase{"straddling the top plane", {0, 5.9f, 10}, {1, 1, 1}, true},
        BoxCase{"straddling the near plane", {0, 0, 0.3f}, {0.2f, 0.2f, 0.2f}, true},
        BoxCase{"straddling the far plane", {0, 0, 100}, {2, 2, 2}, true},
        BoxCase{"flat, in front", {0, 0, 10}, {4, 0, 4}, true},
        BoxCase{"huge, holding the camera", {0, 0, 0}, {1000, 1000, 1000}, true},
        BoxCase{"long, through the view from behind", {0, 0, -40}, {1, 1, 100}, true},
        BoxCase{"beside the view near the camera", {0, 3, 1}, {1, 1, 1}, false}));

// An orthographic box 10 units across from z = 0.3 to 100: the same planes, without the spread.
class OrthographicFrustum : public ::testing::TestWithParam<BoxCase>
{
};

TEST_P(OrthographicFrustum, KeepsEveryBoxThatReachesIntoTheView)
{
    const BoxCase& c = GetParam();
    const Matrix4x4 view = glm::translate(Matrix4x4(1.0f), Vector3(-1, 0, 0)); // the camera at x = 1
    // Left-handed with clip depth from -1 to 1, looking down +z. The frustum must read its near
    // and far planes by the same depth convention.
    const Frustum frustum(glm::orthoLH_NO(-5.0f, 5.0f, -5.0f, 5.0f, 0.3f, 100.0f) * view);
    // The cases are written relative to the camera; adding 1 to x moves them along with it, which
    // shows that the view matrix is taken into account.
    EXPECT_EQ(frustum.Intersects({c.center + Vector3(1, 0, 0), c.size}), c.seen);
}

// Without spread the limit is 5 at every depth. A box at y = 4, z = 1 is seen here although a 60
// degree view reaches only 0.58 there, and "above" at z = 50 starts at y = 5.5 and is dropped
// although that view would hold it.
INSTANTIATE_TEST_SUITE_P(
    Cases, OrthographicFrustum,
    ::testing::Values(BoxCase{"inside", {0, 0, 10}, {1, 1, 1}, true},
                      BoxCase{"beside the camera, in view", {0, 4, 1}, {1, 1, 1}, true},
                      BoxCase{"left", {-6, 0, 10}, {1, 1, 1}, false},
                      BoxCase{"above", {0, 6, 50}, {1, 1, 1}, false},
                      BoxCase{"behind", {0, 0, -2}, {1, 1, 1}, false},
                      BoxCase{"past the far plane", {0, 0, 101}, {1, 1, 1}, false},
                      BoxCase{"straddling the left plane", {-5, 0, 10}, {1, 1, 1}, true},
                      BoxCase{"straddling the near plane", {0, 0, 0}, {1, 1, 1}, true},
                      BoxCase{"huge, holding the camera", {0, 0, 0}, {500, 500, 500}, true}));

TEST(BoundsTransformed, HoldsTheCarriedBoxUnderRotationScaleAndTranslation)
{
    const Bounds box{{1, 0, 0}, {2, 1, 1}}; // x 0..2
    // Each glm call multiplies on the right, so a point is scaled first, then turned, then moved.
    // Swapping the lines would change the numbers expected below.
    Matrix4x4 m = glm::translate(Matrix4x4(1.0f), Vector3(0, 0, 10));
    m = glm::rotate(m, glm::radians(90.0f), Vector3(0, 1, 0));
    m = glm::scale(m, Vector3(3, 1, 1));
    const Bounds moved = box.Transformed(m);
    // Every corner of the carried box lies inside the result.
    for (int corner = 0; corner < 8; ++corner)
    {
        // The three low bits of corner choose minimum or maximum for x, y and z: corner 5, binary
        // 101, is maximum x, minimum y, maximum z.
        const Vector3 local =
            box.Min() + box.size * Vector3(corner & 1, (corner >> 1) & 1, (corner >> 2) & 1);
        const Vector3 world = Vector3(m * Vector4(local, 1.0f));
        EXPECT_TRUE(glm::all(glm::lessThanEqual(moved.Min() - 1e-4f, world)) &&
                    glm::all(glm::lessThanEqual(world, moved.Max() + 1e-4f)))
            << "corner " << corner;
    }
    // Turned a quarter about y, the six-unit length runs along -z.
    EXPECT_NEAR(moved.size.z, 6.0f, 1e-4f);
    EXPECT_NEAR(moved.size.x, 1.0f, 1e-4f);
    EXPECT_NEAR(moved.center.z, 7.0f, 1e-4f);
}

} // namespace
