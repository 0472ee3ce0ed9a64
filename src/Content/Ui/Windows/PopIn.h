#pragma once

#include "Engine/Core/Component.h"

namespace Content::Ui
{

// A window's card grows into place each time the window is shown.
class PopIn : public Engine::Component
{
public:
    static constexpr float FromScale = 0.82f;
    static constexpr float Seconds = 0.22f;

    void OnEnable() override;
};

} // namespace Content::Ui
