/*
 * Sizes a filler to a fraction of a measured width and writes a matching label. DrawCount builds
 * on DrawProgress and then replaces its percentage with a count.
 */
#include "QuorvelCommon/Quest/Ui/MaskableProgress.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace QuorvelCommon::Quest::Ui
{

void MaskableProgress::TakeSize()
{
    if (Engine::RectTransform* original = Original.Get())
    {
        _width = original->sizeDelta.x;
        _height = original->sizeDelta.y;
    }
}

void MaskableProgress::DrawProgress(float percentage)
{
    // Measures again while the stored width is practically zero, as before the first OnEnable.
    if (std::abs(_width) < 0.1f)
        TakeSize();
    if (Engine::RectTransform* filler = Filler.Get())
        filler->sizeDelta = {_width * percentage, _height};
    DrawLabel(FormatPercent(percentage));
}

void MaskableProgress::DrawLabel(const std::string& label)
{
    if (Engine::UI::Text* text = ScoreLabel.Get())
        text->SetText(label);
}

void MaskableProgress::DrawCount(std::int32_t progress, std::int32_t target)
{
    // DrawProgress writes a percentage label, so the count label must come second. For 7 of 5 the
    // bar gets 1.4 but the label reads 5/5.
    DrawProgress(target > 0 ? static_cast<float>(progress) / static_cast<float>(target) : 1.0f);
    DrawLabel(std::to_string(std::clamp(progress, 0, std::max(target, 0))) + "/" + std::to_string(target));
}

std::string MaskableProgress::FormatPercent(float percentage)
{
    // NaN would pass through clamp unchanged, so it is replaced by 0 first.
    if (std::isnan(percentage))
        percentage = 0.0f;
    const double value = std::clamp(static_cast<double>(percentage) * 100.0, 0.0, 100.0);
    // Rounded before the whole-number test, so 99.96 becomes 100 and prints as 100%, not 100.0%.
    const double rounded = std::round(value * 10.0) / 10.0;
    char buffer[16];
    if (rounded == std::floor(rounded))
        std::snprintf(buffer, sizeof buffer, "%.0f%%", rounded);
    else
        std::snprintf(buffer, sizeof buffer, "%.1f%%", rounded);
    return buffer;
}

} // namespace QuorvelCommon::Quest::Ui
