/*
 * Shows a resource's icon and amount; Draw sets both, UpdateView only the text.
 */
#include "Cobbler/UI/Widget/ResourceWidgetView.h"

#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

#include <cmath>
#include <cstdio>

namespace UI::Widget
{

void ResourceWidgetView::Draw(const ResourceWidgetData& data)
{
    if (icon)
        icon->sprite = data.Icon;
    UpdateView(data.Count);
}

void ResourceWidgetView::UpdateView(double count)
{
    if (label)
        label->SetText(Format(count));
}

std::string ResourceWidgetView::Format(double count)
{
    if (!std::isfinite(count))
        return std::isnan(count) ? "NaN" : (count > 0 ? "Infinity" : "-Infinity");
    // Rounded here because "%.0f" usually takes midpoints to the even number: 2.5 must give 3, not
    // 2.
    const double rounded = std::round(count);
    // The largest finite double has 309 digits, so sign and terminator fit too.
    char text[400];
    // Replaces negative zero: -0.4 rounds to -0.0, which would print as "-0".
    std::snprintf(text, sizeof text, "%.0f", rounded == 0.0 ? 0.0 : rounded);
    return text;
}

} // namespace UI::Widget
