#pragma once

#include "Engine/Core/SceneObject.h"

namespace Engine::UI
{

class Canvas;
class Graphic;
class ILayoutController;
class ILayoutElement;
class ILayoutSelfController;
class IMeshModifier;
class LayoutElement;
class Mask;

// What a component is to the UI. The layout pass asks this of every component of every UI
// object twice a frame; the answer is worked out once per component (a component never
// changes type) instead of by a series of casts each time.
struct ComponentRoles
{
    Graphic* graphic = nullptr;
    Mask* mask = nullptr;
    Canvas* canvas = nullptr;
    ILayoutController* layoutController = nullptr;
    ILayoutSelfController* layoutSelfController = nullptr;
    IMeshModifier* meshModifier = nullptr;
    ILayoutElement* layoutElement = nullptr;
    LayoutElement* layoutElementComponent = nullptr;

    // The roles of a live component; empty for the transform and for components that are not
    // enabled on an active object.
    static const ComponentRoles& Of(const Component& component);

    // Calls visit(roles) for every live component of the object but its transform.
    template <class Visit> static void ForEach(const SceneObject& object, Visit&& visit)
    {
        const auto& components = object.Components();
        for (std::size_t i = 1; i < components.size(); ++i) // the first is the transform
            if (components[i]->IsActiveAndEnabled())
                visit(Of(*components[i]));
    }
};

} // namespace Engine::UI
