/*
 * Checks that shoe data meant to be shared is made once and then reused, while textures that get
 * painted stay separate for each shoe. The first test starts the background work, waits until the
 * cached bakes and collision trees are reported as made, then builds three bodies and confirms
 * that their lookups hit the same cache entries. The second spawns two shoes and compares the
 * upper textures of their bodies, first by identity and then by pixels.
 */
#include "Content/Painting/GameLayers.h"
#include "Content/Templates/ShoeBodies.h"
#include "Content/Templates/ShoeCatalog.h"
#include "Content/Templates/ShoePalette.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Paint/PaintableTexture.h"
#include "Engine/Paint/TexelSurface.h"
#include "Engine/Physics/MeshCollider.h"
#include "Engine/Render/MeshFilter.h"
#include "Engine/Render/MeshRenderer.h"

#include <chrono>
#include <gtest/gtest.h>
#include <thread>

using Content::ShoeCatalog;
using Engine::MeshCollider;
using Engine::Paint::TexelSurface;
using State = Engine::MeshDerivedCache::State;

TEST(ShoeCatalog, PrefetchMakesTheBodiesBakesAndTreesOnItsWorkers)
{
    ShoeCatalog::Prefetch();
    // Part of the cache lookup along with the mesh, so it has to match the size of the textures
    // the bodies really use.
    constexpr int Size = Content::ShoePalette::TextureSize;
    const Content::Models::ShoeModel& runner = ShoeCatalog::Runner();
    for (const auto& mesh : {ShoeCatalog::Trainer().upper, ShoeCatalog::Trainer().upperShell, runner.upper,
                             ShoeCatalog::HighTop().upper, ShoeCatalog::HighTop().upperShell})
    {
        // Nothing here makes them: the workers finish on their own.
        const auto ready = [&]
        {
            return TexelSurface::SharedState(*mesh, Size, Size) == State::Made &&
                   MeshCollider::SharedTreeState(*mesh) == State::Made;
        };
        // The minute is only a ceiling: the loop leaves as soon as both results exist, and a
        // worker that never finishes ends in a failed expectation instead of a hang.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!ready() && std::chrono::steady_clock::now() < giveUp)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        EXPECT_TRUE(ready()) << mesh->name;
    }
    // The runner is never washed: its wash layer is left alone.
    EXPECT_EQ(TexelSurface::SharedState(*runner.upperShell, Size, Size), State::None);
    EXPECT_EQ(MeshCollider::SharedTreeState(*runner.upperShell), State::None);

    // What the bodies of a spawn ask for is what was made: nothing is baked or built again.
    Engine::Runtime runtime;
    Content::GameLayers::Register();
    auto* shoe = Engine::SceneObject::Create("Shoe");
    const Content::Models::ShoeModel& trainer = ShoeCatalog::Trainer();
    for (const auto& body : {Content::ShoeBodies::Foam(shoe->GetTransform(), trainer),
                             Content::ShoeBodies::Water(shoe->GetTransform(), trainer),
                             Content::ShoeBodies::Paint(shoe->GetTransform(), trainer)})
    {
        auto* paintable = body.object->GetComponentInChildren<Engine::Paint::PaintableTexture>(true);
        ASSERT_NE(paintable, nullptr);
        const auto& mesh = *paintable->GetSceneObject().GetComponent<Engine::MeshFilter>()->GetMesh();
        // The lookup uses the body's own mesh, texture size and UV channel. A body that differed
        // from the prefetch in one of them would ask for another bake and not find it made.
        EXPECT_EQ(TexelSurface::SharedState(mesh, paintable->Texture()->Width(),
                                            paintable->Texture()->Height(), paintable->uvChannel),
                  State::Made)
            << body.object->Name();
        EXPECT_EQ(MeshCollider::SharedTreeState(mesh), State::Made);
    }
}

// Bodies that only show a look share its texture across spawns; a body that is painted owns
// its texture, or painting one shoe would paint the next.
TEST(ShoeBodies, OnlyBodiesThatAreNeverPaintedShareTheirUpperTexture)
{
    Engine::Runtime runtime;
    Content::GameLayers::Register();
    const Content::Models::ShoeModel& trainer = ShoeCatalog::Trainer();
    const auto upperTexture = [](const Content::ShoeBodies::Body& body) {
        // Returns the pointer itself, so comparing two results asks whether they are the same
        // texture object, not whether they look alike.
        return body.object->Find("Upper")
            ->GetComponent<Engine::MeshRenderer>()
            ->SharedMaterial()
            ->mainTexture;
    };
    struct Spawn
    {
        // Holding the textures keeps the first spawn's alive while the second is made, so a freed
        // address cannot be reused and make two textures seem shared.
        std::shared_ptr<Engine::Texture2D> broken, water, foam, paint;
    };
    const auto spawn = [&]
    {
        auto& at = Engine::SceneObject::Create("Shoe")->GetTransform();
        return Spawn{upperTexture(Content::ShoeBodies::Broken(at, trainer)),
                     upperTexture(Content::ShoeBodies::Water(at, trainer)),
                     upperTexture(Content::ShoeBodies::Foam(at, trainer)),
                     upperTexture(Content::ShoeBodies::Paint(at, trainer))};
    };
    const Spawn first = spawn();
    const Spawn second = spawn();
    EXPECT_EQ(first.broken, second.broken);
    EXPECT_EQ(first.water, second.water);
    EXPECT_NE(first.broken, first.water); // worn and clean
    for (const auto& painted : {first.foam, first.paint, second.foam, second.paint})
        for (const auto& other : {first.broken, first.water})
            EXPECT_NE(painted, other);
    EXPECT_NE(first.foam, second.foam);
    EXPECT_NE(first.paint, second.paint);
    // These are different objects, so their contents are compared. That works only because nothing
    // has painted on them yet.
    EXPECT_EQ(first.foam->Pixels(), first.broken->Pixels()); // the foam body starts worn
    EXPECT_EQ(first.paint->Pixels(), first.water->Pixels()); // the paint body starts clean
}
