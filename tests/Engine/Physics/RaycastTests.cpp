/*
 * Checks ray queries against box and sphere colliders, then the layer masks that filter them. Each
 * fixture test builds a small scene under its own Runtime, casts through the static Physics calls
 * and compares the hit's distance, normal or object name with values worked out by hand. Most
 * scenes lie along the fixture's ray, which starts at z = -10 and looks down +z, so a face at
 * world z is z + 10 units away. Parameterized cases cover single shapes; the other tests cover
 * ordering, layers, active state, transforms and refused input. The layer registry test runs
 * without the fixture, since it calls just LayerMask's static functions.
 */
#include "Engine/Core/LayerMask.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Physics/SphereCollider.h"
#include "Support/LogCapture.h"

#include <cmath>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

using Engine::BoxCollider;
using Engine::LayerMask;
using Engine::Physics;
using Engine::Ray;
using Engine::SceneObject;
using Engine::SphereCollider;
using Engine::Vector3;

namespace
{
class RaycastTest : public ::testing::Test
{
protected:
    // The collider is centred on the object, so the default size of 2 puts the faces 1 unit from
    // the position: a box at z = -3 meets the forward ray at z = -4, distance 6.
    SceneObject* Box(const std::string& name, Vector3 position, Vector3 size = Vector3(2.0f))
    {
        SceneObject* object = SceneObject::Create(name);
        object->GetTransform().SetPosition(position);
        object->AddComponent<BoxCollider>(Vector3(0.0f), size);
        return object;
    }

    // Turns a miss into the text "none", so one EXPECT_EQ covers both hits and misses and a
    // failure prints which object was struck. No object in these tests may therefore be called
    // "none".
    static std::string HitName(const std::optional<Engine::RaycastHit>& hit)
    {
        return hit ? hit->collider->GetSceneObject().Name() : std::string("none");
    }

    Engine::Runtime runtime;
    // Origin first, then direction. The direction has unit length, so distances along it are world
    // units.
    const Ray forward{{0, 0, -10}, {0, 0, 1}};
};

struct ShapeCase
{
    const char* label;
    Ray ray;
    float maxDistance;
    std::optional<float> distance; // nothing: a miss
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ShapeCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const ShapeCase& c, std::ostream* out)
{
    *out << c.label;
}

class ShapeRaycast : public RaycastTest, public ::testing::WithParamInterface<ShapeCase>
{
};
} // namespace

// A 2x2x2 box at the origin and a sphere of radius 1 at (10, 0, 0).
TEST_P(ShapeRaycast, HitsAndMissesAtKnownDistances)
{
    const ShapeCase c = GetParam();
    Box("box", {0, 0, 0});
    SceneObject* ball = SceneObject::Create("ball");
    ball->GetTransform().SetPosition({10, 0, 0});
    ball->AddComponent<SphereCollider>(Vector3(0.0f), 1.0f);

    const auto hit = Physics::Raycast(c.ray, c.maxDistance);
    // Fatal on purpose: once both optionals agree, the check of hit below also guards the
    // dereference of c.distance.
    ASSERT_EQ(hit.has_value(), c.distance.has_value()) << c.label;
    if (hit)
    {
        EXPECT_NEAR(hit->distance, *c.distance, 1e-4f) << c.label;
        // Expected distances are in world units whatever the length of the direction. For the case
        // with direction (0, 0, 5), the dot product below would come out as 5 instead of 1 without
        // this normalization.
        const Ray unit{c.ray.origin, glm::normalize(c.ray.direction)};
        EXPECT_NEAR(glm::length(hit->point - unit.GetPoint(*c.distance)), 0.0f, 1e-4f) << c.label;
        // Holds because each hitting case strikes a box face squarely or aims through the sphere's
        // centre. A new case with a slanted hit would need its own expected normal.
        EXPECT_NEAR(glm::dot(hit->normal, -unit.direction), 1.0f, 1e-4f) << c.label << ": head-on normal";
    }
}

// Distances run to the near surface: from y = 5 down to the box top at y = 1 is 4, and from y = -3
// up to the sphere's underside at y = -1 is 2. The two "beside" cases pass 0.01 outside an extent
// of 1. Rays that start inside a shape are expected to miss it, so the far wall does not count as
// a hit.
INSTANTIATE_TEST_SUITE_P(
    Cases, ShapeRaycast,
    ::testing::Values(ShapeCase{"box front", {{0, 0, -10}, {0, 0, 1}}, 100.0f, 9.0f},
                      ShapeCase{"box from above", {{0, 5, 0}, {0, -1, 0}}, 100.0f, 4.0f},
                      ShapeCase{"max distance is inclusive", {{0, 0, -10}, {0, 0, 1}}, 9.0f, 9.0f},
                      ShapeCase{"just short", {{0, 0, -10}, {0, 0, 1}}, 8.99f, std::nullopt},
                      ShapeCase{"beside the box", {{0, 1.01f, -10}, {0, 0, 1}}, 100.0f, std::nullopt},
                      ShapeCase{"pointing away", {{0, 0, -10}, {0, 0, -1}}, 100.0f, std::nullopt},
                      ShapeCase{"starting inside", {{0, 0, 0}, {0, 0, 1}}, 100.0f, std::nullopt},
                      ShapeCase{"sphere", {{10, 0, -10}, {0, 0, 1}}, 100.0f, 9.0f},
                      ShapeCase{"sphere from below", {{10, -3, 0}, {0, 1, 0}}, 100.0f, 2.0f},
                      ShapeCase{"beside the sphere", {{11.01f, 0, -10}, {0, 0, 1}}, 100.0f, std::nullopt},
                      ShapeCase{"inside the sphere", {{10, 0, 0}, {1, 0, 0}}, 100.0f, std::nullopt},
                      ShapeCase{"a long direction is normalized", {{0, 0, -10}, {0, 0, 5}}, 100.0f, 9.0f}));

TEST_F(RaycastTest, NearestHitAcrossCollidersAndRaycastAllInDistanceOrder)
{
    // Created in the order far, near, middle, so results returned in creation order would fail the
    // checks below.
    Box("far", {0, 0, 6});
    Box("near", {0, 0, -3});
    Box("middle", {0, 0, 2});
    EXPECT_EQ(HitName(Physics::Raycast(forward)), "near");
    std::vector<std::string> order;
    for (const auto& hit : Physics::RaycastAll(forward))
        order.push_back(hit.collider->GetSceneObject().Name());
    EXPECT_EQ(order, (std::vector<std::string>{"near", "middle", "far"}));
    // The limit of 12 keeps the faces at 6 and 11 and drops the one at 15.
    EXPECT_EQ(Physics::RaycastAll(forward, 12.0f).size(), 2u); // faces at 6, 11 and 15
}

TEST_F(RaycastTest, LayerMaskSelectsCollidersByTheirObjectsLayer)
{
    const int touchable = LayerMask::RegisterLayer("Touchable");
    // Index 0 belongs to "Default", the layer the near box is left on. Were the new layer to share
    // it, the masks below could not tell the boxes apart.
    ASSERT_GT(touchable, 0);
    Box("near default", {0, 0, -3});
    // Both boxes lie on the same ray with the near one in front, so the far one can be reported
    // only if the mask removes the near one before the closest hit is chosen.
    Box("far touchable", {0, 0, 3})->SetLayer(touchable);

    EXPECT_EQ(HitName(Physics::Raycast(forward, 100.0f)), "near default");
    EXPECT_EQ(HitName(Physics::Raycast(forward, 100.0f, LayerMask::GetMask("Touchable"))), "far touchable");
    EXPECT_EQ(HitName(Physics::Raycast(forward, 100.0f, LayerMask::GetMask("Default"))), "near default");
    // A default-constructed mask selects no layer, unlike leaving the argument out, which finds
    // the near box above.
    EXPECT_EQ(HitName(Physics::Raycast(forward, 100.0f, LayerMask())), "none");
    // The far box's face at z = 2 is 12 units away.
    EXPECT_EQ(HitName(Physics::Raycast(forward, 11.9f, LayerMask::GetMask("Touchable"))), "none");
}

TEST_F(RaycastTest, InactiveObjectsAndDisabledCollidersAreIgnored)
{
    SceneObject* parent = Box("parent", {0, 0, -3});
    SceneObject* child = SceneObject::Create("child", &parent->GetTransform());
    child->GetTransform().SetPosition({0, 0, 3});
    child->AddComponent<BoxCollider>();
    Box("back", {0, 0, 8});

    // Switches off the one component, not the object, so the child stays active and becomes the
    // nearest hit.
    parent->GetComponent<BoxCollider>()->SetEnabled(false);
    EXPECT_EQ(HitName(Physics::Raycast(forward)), "child");
    parent->SetActive(false); // takes the child with it
    EXPECT_EQ(HitName(Physics::Raycast(forward)), "back");
    parent->SetActive(true);
    // Reactivating the object does not undo the earlier SetEnabled(false); the two switches are
    // separate and both must be on for the parent to be hit.
    parent->GetComponent<BoxCollider>()->SetEnabled(true);
    EXPECT_EQ(HitName(Physics::Raycast(forward)), "parent");

    Engine::Object::Destroy(parent);
    // Destroy is followed by a frame step before the scene is checked again. Reaching "back" shows
    // that the child went with its parent, as it would otherwise be struck first.
    runtime.Step(0.016f);
    EXPECT_EQ(HitName(Physics::Raycast(forward)), "back");
}

TEST_F(RaycastTest, RotatedScaledAndMirroredBoxesAndEllipsoids)
{
    // A unit box stretched 4x along its x, then turned a quarter about y: 4 deep along world z.
    SceneObject* beam = SceneObject::Create("beam");
    beam->GetTransform().SetLocalScale({4, 1, 1});
    beam->GetTransform().SetEulerAngles({0, 90, 0});
    beam->AddComponent<BoxCollider>();
    auto hit = Physics::Raycast(forward);
    ASSERT_TRUE(hit);
    // Half of the 4-unit depth puts the front face at z = -2, which is 8 from the origin of the
    // ray.
    EXPECT_NEAR(hit->distance, 8.0f, 1e-4f);
    EXPECT_NEAR(hit->normal.z, -1.0f, 1e-4f);
    // Across the beam the thickness is still 1, so from x = -10 the side face at x = -0.5 is 9.5
    // away.
    hit = Physics::Raycast({{-10, 0, 0}, {1, 0, 0}});
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 9.5f, 1e-4f);

    // Turned 30 degrees about z and stretched: the hit lies on a face and the normal is that
    // face's axis in world space, not the ray's.
    beam->GetTransform().SetEulerAngles({0, 0, 30});
    beam->GetTransform().SetLocalScale({3, 1, 1});
    hit = Physics::Raycast({{0.2f, 5, 0}, {0, -1, 0}});
    ASSERT_TRUE(hit);
    // Taking the hit back into the box's own space removes rotation and scale, so the top face of
    // the unit box is at y = 0.5 whatever the pose.
    const Vector3 local = beam->GetTransform().InverseTransformPoint(hit->point);
    EXPECT_NEAR(local.y, 0.5f, 1e-4f);
    EXPECT_NEAR(glm::dot(hit->normal, beam->GetTransform().Up()), 1.0f, 1e-4f);

    // A mirrored scale still hits from outside with an outward normal.
    beam->GetTransform().SetEulerAngles({0, 0, 0});
    // A negative scale swaps which local face looks towards -x. The face met is still at x = -0.5
    // and its normal must point back at the ray.
    beam->GetTransform().SetLocalScale({-1, 1, 1});
    hit = Physics::Raycast({{-10, 0, 0}, {1, 0, 0}});
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 9.5f, 1e-4f);
    EXPECT_NEAR(hit->normal.x, -1.0f, 1e-4f);

    // A sphere under a parent's non-uniform scale is the ellipsoid the mesh would show.
    Engine::Object::DestroyImmediate(beam);
    SceneObject* holder = SceneObject::Create("holder");
    holder->GetTransform().SetLocalScale({1, 3, 1});
    SceneObject* egg = SceneObject::Create("egg", &holder->GetTransform());
    egg->AddComponent<SphereCollider>(Vector3(0.0f), 0.5f);
    hit = Physics::Raycast({{0, 10, 0}, {0, -1, 0}});
    ASSERT_TRUE(hit);
    // The parent's scale makes the vertical half-axis 0.5 * 3 = 1.5, so the top is 10 - 1.5 = 8.5
    // away. The horizontal half-axes stay 0.5, giving 9.5 from the side.
    EXPECT_NEAR(hit->distance, 8.5f, 1e-4f);
    hit = Physics::Raycast({{-10, 0, 0}, {1, 0, 0}});
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 9.5f, 1e-4f);
    // Off-axis the ellipsoid's normal differs from the radial direction.
    hit = Physics::Raycast({{0.3f, 10, 0}, {0, -1, 0}});
    ASSERT_TRUE(hit);
    const Vector3 p = hit->point;
    // The gradient of the ellipsoid equation, dividing by the squared half-axes 0.5 * 0.5 = 0.25
    // and 1.5 * 1.5 = 2.25. At x = 0.3 the surface is at y = 1.2, so the normal is along (1.2,
    // 0.53, 0), far flatter than the radial (0.3, 1.2, 0).
    const Vector3 expected = glm::normalize(Vector3(p.x / 0.25f, p.y / 2.25f, p.z / 0.25f));
    EXPECT_NEAR(glm::dot(hit->normal, expected), 1.0f, 1e-4f);

    // Flattened to nothing: cannot be hit (and must not produce NaNs).
    holder->GetTransform().SetLocalScale({1, 0, 1});
    EXPECT_FALSE(Physics::Raycast({{0, 10, 0}, {0, -1, 0}}));
}

TEST_F(RaycastTest, BadRaysAreRefused)
{
    Box("box", {0, 0, 0});
    SceneObject* ball = SceneObject::Create("ball");
    // Box and ball both sit at the origin, straight ahead of the forward ray, so the misses below
    // come from the bad arguments and not from an empty path.
    ball->AddComponent<SphereCollider>(Vector3(0.0f), 1.0f);
    // Must exist before the casts whose messages it is asked for.
    TestSupport::LogCapture log;
    EXPECT_FALSE(Physics::Raycast({{0, 0, -10}, {0, 0, 0}}));
    EXPECT_TRUE(log.ContainsError("zero or non-finite direction"));
    // A NaN passes every comparison of the shape tests: the sphere would report a hit at NaN.
    for (const Vector3 origin : {Vector3(std::nanf(""), 0, -10), Vector3(0, 0, -Physics::Infinity)})
    {
        EXPECT_FALSE(Physics::Raycast({origin, {0, 0, 1}}));
        EXPECT_TRUE(Physics::RaycastAll({origin, {0, 0, 1}}).empty());
    }
    EXPECT_TRUE(log.ContainsError("non-finite origin"));
    // A negative or NaN maximum distance gives a miss, with no exception thrown.
    EXPECT_FALSE(Physics::Raycast(forward, -1.0f));
    EXPECT_FALSE(Physics::Raycast(forward, std::nanf("")));
    EXPECT_TRUE(Physics::RaycastAll({{0, 0, -10}, {0, 0, 0}}).empty());
}

TEST(LayerMaskTest, NamesMasksAndRegistration)
{
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    EXPECT_EQ(LayerMask::NameToLayer("Nope"), -1);
    // Layers are numbered 0 to 31, one for each bit of the mask. An index outside that range gives
    // an empty name instead of throwing.
    EXPECT_EQ(LayerMask::LayerToName(40), "");

    const int paint = LayerMask::RegisterLayer("PaintTarget");
    // Registering a known name again returns its existing index, so callers may repeat it. The
    // index itself is compared with no fixed number, since it depends on what is registered
    // already.
    EXPECT_EQ(LayerMask::RegisterLayer("PaintTarget"), paint);
    EXPECT_EQ(LayerMask::LayerToName(paint), "PaintTarget");
    LayerMask::RegisterLayer("Overlay", 31);
    // The unsigned literals matter: layer 31 uses the top bit of a 32-bit value.
    EXPECT_EQ(LayerMask::GetMask("Default", "Overlay").Bits(), 1u | (1u << 31));
    EXPECT_TRUE(LayerMask::Everything().Contains(31));
    EXPECT_FALSE(LayerMask::Everything().Contains(32));
    EXPECT_EQ(LayerMask::Of(paint).Bits(), 1u << paint);

    TestSupport::LogCapture log;
    // An unknown name is logged and left out, and the names that are known still count.
    EXPECT_EQ(LayerMask::GetMask("PaintTarget", "Missing"), LayerMask::Of(paint));
    EXPECT_TRUE(log.ContainsError("no layer named 'Missing'"));

    // Depends on "Overlay" having taken 31 above. A taken index and a second index for a known
    // name are both refused, as are an index past 31 and an empty name.
    EXPECT_THROW(LayerMask::RegisterLayer("Other", 31), std::invalid_argument);
    EXPECT_THROW(LayerMask::RegisterLayer("Overlay", 30), std::invalid_argument);
    EXPECT_THROW(LayerMask::RegisterLayer("Far", 32), std::out_of_range);
    EXPECT_THROW(LayerMask::RegisterLayer("", 20), std::invalid_argument);
}
