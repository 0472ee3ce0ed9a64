#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"

namespace Content::Ui
{

// Shows and hides the frame-rate read-out with the F key; hidden unless `shownAtStart`
// (the command line's --fps).
class FpsToggle : public Engine::Component
{
public:
    static bool shownAtStart;

    Engine::Ref<Engine::SceneObject> readout;

    void Start() override;
    void Update() override;
};

} // namespace Content::Ui
