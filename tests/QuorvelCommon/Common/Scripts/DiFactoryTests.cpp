/*
 * Checks that a factory derived from DiFactory builds and injects objects with the container that
 * injected the factory itself.
 */
#include "Engine/Di/BindBuilders.h"
#include "QuorvelCommon/Common/Scripts/Factories/DiFactory.h"

#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>

namespace
{
namespace Di = Engine::Di;
using QuorvelCommon::Common::Scripts::Factories::DiFactory;

struct Speed
{
    float value = 3;
};

struct Mover
{
    void Construct(const Speed& speed) { value = speed.value; }
    float value = 0;
};

class MoverFactory : public DiFactory
{
public:
    std::unique_ptr<Mover> Create() { return CreateInternal<Mover>(); }
};

// Mover starts at 0 and gets 3 only through Construct, so the value proves injection, both for a
// created object and for one made elsewhere.
TEST(DiFactory, CreatesAndInjectsWithTheContainerThatInjectedIt)
{
    Di::DiContainer container("Game");
    container.Bind<Speed>().AsSingle();
    container.Bind<MoverFactory>().AsSingle();

    auto factory = container.Resolve<MoverFactory>();
    EXPECT_EQ(factory->Create()->value, 3);

    Mover elsewhere;
    factory->Inject(elsewhere);
    EXPECT_EQ(elsewhere.value, 3);
}

// Constructed directly, the factory has no container, so Create throws.
TEST(DiFactory, AFactoryNoContainerInjectedRefusesToCreate)
{
    MoverFactory factory;
    EXPECT_THROW(factory.Create(), std::logic_error);
}

} // namespace
