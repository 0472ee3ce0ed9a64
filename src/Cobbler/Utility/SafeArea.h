#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"

#include <array>

namespace Engine
{
class RectTransform;
}

namespace Utility
{

// Fits a UI panel to the screen's safe area, every frame the area changes. Desktop builds can
// simulate a notched phone (`Sim`, from `--safe-area iphonex`).
class SafeArea : public Engine::Component
{
public:
    enum class SimDevice
    {
        None = 0,
        iPhoneX = 1,
    };
    static SimDevice Sim;
    // The iPhone X's safe area as fractions of the screen: portrait, then landscape.
    static const std::array<Engine::Rect, 2> NSA_iPhoneX;

    Engine::Ref<Engine::RectTransform> panel;
    // Always simulate the portrait notch.
    bool isRunInEditor = false;
    bool confirmXmin = true;
    bool confirmXmax = true;
    bool confirmYmin = true;
    bool confirmYmax = true;

    void Awake() override;
    void Update() override;

    void Refresh();
    // Pixels, origin bottom-left.
    Engine::Rect GetSafeArea() const;
    void ApplySafeArea(Engine::Rect r);

private:
    Engine::Rect lastSafeArea_{};
};

} // namespace Utility
