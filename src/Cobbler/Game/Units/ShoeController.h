#pragma once

#include "Engine/Core/Ref.h"

namespace Game::Units
{

class ShoeView;

// The level loop's handle of a spawned shoe.
class ShoeController
{
public:
    // Which body of a model is shown and which coverage meter serves a stage.
    enum class ShoeState
    {
        Broken = 0,
        Water = 1,
        Foam = 2,
        Paint = 3,
        Clear = 4,
    };

    explicit ShoeController(ShoeView& view);

    // Null once the shoe's object is gone.
    ShoeView* View() const;

private:
    Engine::Ref<ShoeView> view_;
};

} // namespace Game::Units
