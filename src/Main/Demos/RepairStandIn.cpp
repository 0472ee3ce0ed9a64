/*
 * Polls findLoop from Update until the level, input and signals are all there, then builds the tip
 * banner and connects the handlers once. A tap starts the level only while waitingForTap_ is set;
 * the level's restart action sets it again and brings the start text back. Tip signals write to
 * the same label, so the latest writer decides its text and visibility.
 */
#include "Main/Demos/RepairStandIn.h"

#include "Cobbler/Game/Input/GameInputController.h"
#include "Cobbler/Game/Level/LevelController.h"
#include "Content/Ui/UiKit.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/Core/Transform.h"
#include "Engine/Di/SignalBus.h"
#include "Engine/UI/Text.h"

namespace Demos
{

void RepairStandIn::Update()
{
    // A set level also means that Attach has run, which keeps the handlers from being added twice.
    if (loop_.level || !findLoop)
        return;
    const Loop loop = findLoop();
    if (loop.level && loop.input && loop.signals)
        Attach(loop);
}

void RepairStandIn::Attach(const Loop& loop)
{
    loop_ = loop;
    auto& canvas = Content::Ui::UiKit::Canvas("RepairCanvas", 20);
    canvas.GetTransform().SetParent(&GetTransform(), false);
    auto& rect = Content::Ui::UiKit::Anchored("Tip", canvas.GetTransform(), {0.5f, 0.84f}, {0.0f, 0.0f}, {900.0f, 170.0f});
    Content::Ui::UiKit::Panel(rect, {0.12f, 0.13f, 0.2f, 0.55f});
    auto& textRect = Content::Ui::UiKit::Stretched("Text", rect);
    label_ = &Content::Ui::UiKit::Label(textRect, StartText, 84, Engine::Color::White(), Engine::UI::TextAnchor::MiddleCenter);
    banner_ = &rect.GetSceneObject();

    loop_.level->Init();
    loop_.level->GameRestartedAction.Add(
        [this]
        {
            waitingForTap_ = true;
            SetLabel(true, StartText);
        });
    loop_.input->OnTap.Add(this, &RepairStandIn::Tapped);
    loop_.signals->Subscribe(this, &RepairStandIn::ShowTip);
}

void RepairStandIn::OnDestroy()
{
    if (loop_.signals)
        loop_.signals->TryUnsubscribe(this, &RepairStandIn::ShowTip);
}

void RepairStandIn::Tapped(Engine::Vector3)
{
    if (!waitingForTap_)
        return;
    // Cleared before StartLevel, so a restart raised during that call can set it again without
    // being overwritten.
    waitingForTap_ = false;
    SetLabel(false, "");
    loop_.level->StartLevel();
}

void RepairStandIn::ShowTip(const Core::Signals::ShowTipSignal& tip)
{
    SetLabel(tip.Show, tip.Message);
}

void RepairStandIn::SetLabel(bool shown, const std::string& text)
{
    if (!label_)
        return;
    label_->SetText(text);
    banner_->SetActive(shown);
}

} // namespace Demos
