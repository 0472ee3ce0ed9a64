/*
 * Exercises placeholder factories and memory pools bound in a container, with plain structs as
 * products instead of scene components. A resolved factory combines the arguments of Create with
 * whatever else the product's constructor lists, which the container supplies. The pool test
 * starts its container before looking at the pool, because the initial items are expected as soon
 * as Start returns, and then follows items through Spawn, Despawn and reuse. A single
 * WindowsController per container shows whether dependencies really came from there.
 */
#include "Engine/Di/BindBuilders.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Di = Engine::Di;

namespace
{
struct WindowsController
{
    int shows = 0;
};

struct ShowCommand
{
    using Dependencies = Di::Ctor<WindowsController&>;
    explicit ShowCommand(WindowsController& c) : controller(c) {}
    void Execute() { ++controller.shows; }
    WindowsController& controller;
};

class ShowCommandFactory : public Di::PlaceholderFactory<ShowCommand>
{
};

struct Item
{
    std::string name;
    int price;
};

// The first two constructor parameters come from Create and the last from the container:
// Create(Item{"boot", 5}, 3) gives name "boot" and row 3. The name is copied, so the tile does not
// depend on the temporary Item after construction.
struct Tile
{
    using Dependencies = Di::Ctor<const Item&, int, WindowsController&>;
    Tile(const Item& i, int r, WindowsController& c) : name(i.name), row(r), controller(&c) {}
    std::string name;
    int row;
    WindowsController* controller;
};

class TileFactory : public Di::PlaceholderFactory<const Item&, int, Tile>
{
};

TEST(PlaceholderFactory, MakesNewProductsWithDependenciesAndCreateArguments)
{
    Di::DiContainer container("Ui");
    container.Bind<WindowsController>().AsSingle();
    container.BindFactory<ShowCommand, ShowCommandFactory>();
    container.BindFactory<Tile, TileFactory>();

    auto factory = container.Resolve<ShowCommandFactory>();
    EXPECT_EQ(factory, container.Resolve<ShowCommandFactory>());
    auto first = factory->Create();
    auto second = factory->Create();
    // Both products are still held here, so different addresses prove two separate objects.
    EXPECT_NE(first, second);
    first->Execute();
    second->Execute();
    EXPECT_EQ(container.Resolve<WindowsController>()->shows, 2);

    auto tile = container.Resolve<TileFactory>()->Create(Item{"boot", 5}, 3);
    EXPECT_EQ(tile->name, "boot");
    EXPECT_EQ(tile->row, 3);
    EXPECT_EQ(tile->controller, container.Resolve<WindowsController>().get());
}

TEST(PlaceholderFactory, FromMethodAndUnboundFactory)
{
    Di::DiContainer container("Game");
    container.Bind<WindowsController>().AsSingle();
    container.BindFactory<Tile, TileFactory>().FromMethod(
        [](Di::DiContainer& c, const Item& item, int row)
        {
            // Item and row are passed explicitly and the controller is filled in from the
            // container, so the method only has to adjust the finished tile.
            auto tile = c.Instantiate<Tile>(item, row);
            tile->name += "!";
            return tile;
        });
    EXPECT_EQ(container.Resolve<TileFactory>()->Create(Item{"sole", 1}, 0)->name, "sole!");

    // A factory made without BindFactory cannot create anything, and says so.
    TileFactory loose;
    EXPECT_THROW(loose.Create(Item{}, 0), Di::DiError);
}

struct Bullet
{
    using Dependencies = Di::Ctor<WindowsController&>;
    explicit Bullet(WindowsController&) {}
    int speed = 0;
    bool live = false;
};

class BulletPool : public Di::MemoryPool<int, Bullet>
{
public:
    // Keeps the hooks in call order, so the test can check that OnSpawned runs before
    // Reinitialize.
    std::vector<std::string> calls;

protected:
    void OnCreated(Bullet&) override { calls.push_back("created"); }
    void OnSpawned(Bullet& bullet) override
    {
        bullet.live = true;
        calls.push_back("spawned");
    }
    void OnDespawned(Bullet& bullet) override
    {
        bullet.live = false;
        calls.push_back("despawned");
    }
    void Reinitialize(int speed, Bullet& bullet) override
    {
        bullet.speed = speed;
        calls.push_back("reinitialized " + std::to_string(speed));
    }
};

TEST(MemoryPool, InitialItemsAreMadeAtStartAndReused)
{
    Di::DiContainer container("Game");
    container.Bind<WindowsController>().AsSingle();
    container.BindMemoryPool<Bullet, BulletPool>().WithInitialSize(2);
    container.Start();
    auto pool = container.Resolve<BulletPool>();
    EXPECT_EQ(pool->NumTotal(), 2u);
    EXPECT_EQ(pool->NumInactive(), 2u);

    Bullet* a = pool->Spawn(7);
    Bullet* b = pool->Spawn(8);
    EXPECT_EQ(pool->NumTotal(), 2u);
    Bullet* c = pool->Spawn(9); // the pool grows when empty
    EXPECT_EQ(pool->NumTotal(), 3u);
    EXPECT_EQ(pool->NumActive(), 3u);
    EXPECT_TRUE(a->live && b->live && c->live);

    // With the items for 7, 8 and 9 all out, b becomes the one idle item, so the next Spawn has to
    // return it and the total stays at 3.
    pool->Despawn(b);
    EXPECT_FALSE(b->live);
    Bullet* again = pool->Spawn(4);
    EXPECT_EQ(again, b);
    EXPECT_EQ(again->speed, 4);
    EXPECT_EQ(pool->NumTotal(), 3u);
    EXPECT_EQ(pool->calls.back(), "reinitialized 4");
    EXPECT_EQ(pool->calls[pool->calls.size() - 2], "spawned");

    // Despawning twice would hand the same item out twice later.
    pool->Despawn(a);
    EXPECT_THROW(pool->Despawn(a), Di::DiError);
    EXPECT_THROW(pool->Despawn(nullptr), Di::DiError);
    // Only the first Despawn of a counts. The two rejected calls must leave the idle count at 1,
    // while b and c are still out.
    EXPECT_EQ(pool->NumInactive(), 1u);
}

} // namespace
