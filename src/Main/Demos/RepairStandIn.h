#pragma once

#include "Cobbler/Core/Signals/ShowTipSignal.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"

#include <functional>
#include <memory>

namespace Engine::Di
{
class SignalBus;
}
namespace Engine::UI
{
class Text;
}
namespace Game::Input
{
class GameInputController;
}
namespace Game::Level
{
class LevelController;
}

namespace Demos
{

// What the main and game screens will do, kept small: Init once, StartLevel on the first tap and
// again on the tap after each finished shoe, and a tip label that follows ShowTipSignal.
class RepairStandIn : public Engine::Component
{
public:
    static constexpr const char* StartText = "Tap to start";

    struct Loop
    {
        Game::Level::LevelController* level = nullptr;
        Game::Input::GameInputController* input = nullptr;
        std::shared_ptr<Engine::Di::SignalBus> signals;
    };
    // Resolves the Game scene's loop once it is up.
    std::function<Loop()> findLoop;

    void Update() override;
    void OnDestroy() override;

private:
    void Attach(const Loop& loop);
    void Tapped(Engine::Vector3 position);
    void ShowTip(const Core::Signals::ShowTipSignal& tip);
    void SetLabel(bool shown, const std::string& text);

    Loop loop_;
    bool waitingForTap_ = true;
    Engine::UI::Text* label_ = nullptr;
    Engine::SceneObject* banner_ = nullptr;
};

} // namespace Demos
