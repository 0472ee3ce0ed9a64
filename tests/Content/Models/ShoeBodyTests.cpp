/*
 * Builds bodies for two shoe models under several options and compares the children of each root
 * with the parts that case should give. Four names common to all cases form the base of the
 * expectation, and a case adds the extra names its options call for. The same case then decides
 * whether flaps and a wash layer must exist, and where the moving parts must sit.
 */
#include "Content/Models/ShoeBody.h"
#include "Content/Models/ShoeModels.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Render/MeshFilter.h"
#include "Engine/Render/MeshRenderer.h"

#include <gtest/gtest.h>
#include <set>
#include <string>

namespace
{
using namespace Content::Models;

// Child order doesn't matter in a set, and two children of one name would count once.
// Grandchildren are not visited.
std::set<std::string> ChildNames(const Engine::SceneObject& root)
{
    std::set<std::string> names;
    for (const auto& child : root.Children())
        names.insert(child->Name());
    return names;
}

TEST(ShoeBody, EachBodyHasThePartsItsOptionsAskForAtTheirPivots)
{
    Engine::Runtime runtime;
    const ShoeModel trainer = ShoeModels::ChunkyTrainer();
    const ShoeModel runner = ShoeModels::LowRunner();
    const std::set<std::string> plain{"Sole", "Upper", "Trim", "Laces"};
    struct Case
    {
        const ShoeModel* model;
        ShoeBody::Options options;
        std::set<std::string> extra;
    };
    const Case cases[] = {
        {&trainer, {ShoeLook::Worn, true, false}, {"FlapFront", "FlapBack", "TearGap"}},
        {&trainer, {ShoeLook::Clean, false, true}, {"WashLayer"}},
        {&trainer, {ShoeLook::Painted}, {}},
        // A model without a seam has no flaps, even when asked.
        {&runner, {ShoeLook::Clean, true, false}, {}},
    };
    for (const Case& c : cases)
    {
        const ShoeBody body = ShoeBody::Build(*c.model, "Body", nullptr, c.options);
        ASSERT_TRUE(body.root && body.sole && body.upper);
        std::set<std::string> expected = plain;
        expected.insert(c.extra.begin(), c.extra.end());
        EXPECT_EQ(ChildNames(*body.root), expected);
        // Sitting at the pivot, the sole turns about its hinge when only its local rotation
        // changes.
        EXPECT_EQ(body.sole->GetTransform().LocalPosition(), c.model->soleHinge.pivot);
        // The expected names decide, not the option: the runner asks for a torn body but lists no
        // extras, so null is expected.
        EXPECT_EQ(body.flapFront != nullptr, c.extra.count("FlapFront") == 1);
        if (body.flapFront)
        {
            EXPECT_EQ(body.flapFront->GetTransform().LocalPosition(), c.model->flapFrontHinge.pivot);
            EXPECT_EQ(body.flapBack->GetTransform().LocalPosition(), c.model->flapBackHinge.pivot);
            // Flaps share the upper's texture, so the torn panel matches the shoe.
            EXPECT_EQ(body.flapFront->GetComponent<Engine::MeshRenderer>()->SharedMaterial()->mainTexture,
                      body.upper->GetComponent<Engine::MeshRenderer>()->SharedMaterial()->mainTexture);
        }
        EXPECT_EQ(body.washLayer != nullptr, c.options.washLayer);
        if (body.washLayer)
        {
            EXPECT_TRUE(body.washLayer->GetComponent<Engine::MeshRenderer>()->SharedMaterial()->transparent);
        }
        // No frame is stepped in this test, so the body is destroyed at once.
        Engine::Object::DestroyImmediate(body.root);
    }
}

} // namespace
