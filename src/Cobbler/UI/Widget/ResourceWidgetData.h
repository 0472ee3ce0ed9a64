/*
 * Carries a resource's icon and amount to the widget drawing them.
 */
#pragma once

#include <memory>

namespace Engine::UI
{
class Sprite;
}

namespace UI::Widget
{

struct ResourceWidgetData
{
    std::shared_ptr<Engine::UI::Sprite> Icon;
    double Count = 0.0;
};

} // namespace UI::Widget
