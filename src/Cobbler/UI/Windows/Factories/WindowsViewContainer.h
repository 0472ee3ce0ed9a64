#pragma once

#include "Engine/Di/TypeName.h"

#include <map>
#include <string>
#include <typeindex>
#include <vector>

namespace UI::Windows
{

// The window view templates by view type. C++ cannot read a template's component type without
// building it, so each entry names its view type next to the template.
class WindowsViewContainer
{
public:
    struct ViewTemplate
    {
        std::type_index type;
        std::string typeName;
        std::string templateName;
    };
    template <class T> static ViewTemplate Of(std::string templateName)
    {
        return {std::type_index(typeid(T)), Engine::Di::TypeName<T>(), std::move(templateName)};
    }

    std::vector<ViewTemplate> appViews;

    // Fills the registry from appViews; a second template of one type is logged and skipped.
    void Initialize();
    // The template registered for exactly T; logs and returns null when there is none.
    template <class T> const ViewTemplate* GetView() const
    {
        return GetView(std::type_index(typeid(T)), Engine::Di::TypeName<T>());
    }

private:
    const ViewTemplate* GetView(std::type_index type, const std::string& typeName) const;

    std::map<std::type_index, const ViewTemplate*> views_;
};

} // namespace UI::Windows
