#pragma once

#include "Cobbler/UI/Widget/ResourceWidgetData.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"

#include <string>

namespace Engine::UI
{
class Image;
class Text;
} // namespace Engine::UI

namespace UI::Widget
{

// An icon and an amount.
class ResourceWidgetView : public Engine::Component
{
public:
    Engine::Ref<Engine::UI::Text> label;
    Engine::Ref<Engine::UI::Image> icon;

    void Draw(const ResourceWidgetData& data);
    void UpdateView(double count);

    // "{0:0}": a whole number, midpoints away from zero, no grouping.
    static std::string Format(double count);
};

} // namespace UI::Widget
