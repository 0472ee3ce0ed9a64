#pragma once

#include "Cobbler/Game/Units/NeedleView.h"
#include "Engine/Core/Ref.h"

namespace Game::Units
{

// Handle of a needle made by NeedleFactory.
class NeedleController
{
public:
    explicit NeedleController(NeedleView& view) : view_(&view) {}

    // Null once the needle's object is gone.
    NeedleView* View() const { return view_.Get(); }

private:
    Engine::Ref<NeedleView> view_;
};

} // namespace Game::Units
