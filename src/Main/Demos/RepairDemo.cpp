// `cobbler --demo repair`: the same as starting without --demo.
#include "Main/Demos/DemoRegistry.h"
#include "Main/GameBoot.h"

namespace
{
// The repair loop is the game itself now that the screens drive it; the name stays so that
// scripts written against the repair demo keep working.
const Demos::DemoRegistrar registrar{
    {"repair", "the game itself: main screen, the repair loop of both shoes, the windows",
     [](Engine::Host::AppContext& context) { StartGame(context.options); }, [] { StopGame(); }}};
} // namespace
