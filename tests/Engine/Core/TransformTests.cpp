#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"

#include <gtest/gtest.h>
#include <random>
#include <vector>

using Engine::Transform;
using Engine::Vector3;

namespace
{
// The world matrix as the product of the local ones, without any cache.
Engine::Matrix4x4 FromScratch(const Transform& t)
{
    const Transform* parent = t.GetParent();
    return parent ? FromScratch(*parent) * t.LocalMatrix() : t.LocalMatrix();
}
} // namespace

// Cached world matrices follow every kind of change anywhere above them: local and world
// setters, rotations, moves and re-parenting (keeping the world pose or the local one).
TEST(TransformTest, CachedWorldMatricesFollowEveryChangeAbove)
{
    Engine::Runtime runtime;
    std::vector<Transform*> nodes;
    for (int i = 0; i < 8; ++i)
    {
        auto* object = Engine::SceneObject::Create("node" + std::to_string(i));
        nodes.push_back(&object->GetTransform());
        if (i > 0)
            nodes.back()->SetParent(nodes[static_cast<std::size_t>(i - 1) / 2], false);
    }
    std::mt19937 random(5);
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
    auto vec = [&] { return Vector3(unit(random), unit(random), unit(random)); };
    auto any = [&]() -> Transform& { return *nodes[random() % nodes.size()]; };

    for (int step = 0; step < 400; ++step)
    {
        // Read everything first, so the changes below meet valid caches.
        for (const Transform* t : nodes)
            t->LocalToWorldMatrix();
        Transform& t = any();
        switch (step % 8)
        {
        case 0:
            t.SetLocalPosition(vec() * 3.0f);
            break;
        case 1:
            t.SetLocalEulerAngles(vec() * 90.0f);
            break;
        case 2:
            t.SetLocalScale(Vector3(1.0f) + vec() * 0.5f);
            break;
        case 3:
            t.SetPosition(vec() * 2.0f);
            break;
        case 4:
            t.Rotate(vec() * 30.0f, step % 16 == 4);
            break;
        case 5:
            t.Translate(vec(), step % 16 == 5);
            break;
        case 6:
        {
            Transform& parent = any();
            if (&parent != &t && !parent.IsChildOf(t))
                t.SetParent(&parent, step % 16 == 6);
            else
                t.SetParent(nullptr);
            break;
        }
        default:
            t.SetRotation(Transform::EulerToQuaternion(vec() * 180.0f));
            break;
        }
        for (const Transform* n : nodes)
            ASSERT_EQ(n->LocalToWorldMatrix(), FromScratch(*n)) << "step " << step << " " << n->Name();
    }
}
