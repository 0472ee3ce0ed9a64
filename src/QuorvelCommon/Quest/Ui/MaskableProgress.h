#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/Text.h"

#include <cstdint>
#include <string>

namespace QuorvelCommon::Quest::Ui
{

// A bar that fills a masked area: Filler is sized to the fraction of Original's width (an overfull
// bar is clipped by the mask), ScoreLabel shows the percentage or a label.
class MaskableProgress : public Engine::Component
{
public:
    Engine::Ref<Engine::RectTransform> Original;
    Engine::Ref<Engine::RectTransform> Filler;
    Engine::Ref<Engine::UI::Text> ScoreLabel;

    void OnEnable() override { TakeSize(); }
    void DrawProgress(float percentage);
    void DrawLabel(const std::string& label);
    // The list rows' form: the bar at progress / target, labelled "{0}/{1}" with the progress clamped
    // to 0..target. A target of 0 or less counts as reached.
    void DrawCount(std::int32_t progress, std::int32_t target);

    // "{0:0.#}%" of the clamped percentage: 50%, 33.3%.
    static std::string FormatPercent(float percentage);

private:
    void TakeSize();

    float _width = 0.0f;
    float _height = 0.0f;
};

} // namespace QuorvelCommon::Quest::Ui
