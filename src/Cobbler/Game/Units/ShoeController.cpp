/*
 * Keeps the shoe's view in a Ref, and View() returns what that Ref holds.
 */
#include "Cobbler/Game/Units/ShoeController.h"

#include "Cobbler/Game/Units/ShoeView.h"

namespace Game::Units
{

ShoeController::ShoeController(ShoeView& view) : view_(&view) {}

ShoeView* ShoeController::View() const
{
    return view_.Get();
}

} // namespace Game::Units
