#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/UI/LiveComponents.h"
#include "Engine/UI/PointerEventData.h"

#include <utility>
#include <vector>

namespace Engine::UI
{

// Sends pointer events up a hierarchy.
class ExecuteEvents
{
public:
    // The nearest object, from start up through its parents, with a live handler H.
    template <class H> static SceneObject* GetEventHandler(SceneObject* start)
    {
        for (SceneObject* o = start; o; o = o->Parent())
            if (LiveComponent<H>(*o))
                return o;
        return nullptr;
    }

    // Calls the handlers H of start and then of its parents, stopping after the first object
    // whose handlers marked the event used. Returns the first object that had a handler, or
    // null. A handler's error is logged and the routing goes on.
    template <class H>
    static SceneObject* ExecuteHierarchy(SceneObject* start, PointerEventData& eventData,
                                         void (H::*method)(PointerEventData&))
    {
        std::vector<Ref<SceneObject>> chain; // handlers may destroy or re-parent objects
        for (SceneObject* o = start; o; o = o->Parent())
            chain.emplace_back(o);
        eventData.Reset();
        SceneObject* first = nullptr;
        for (const Ref<SceneObject>& ref : chain)
        {
            SceneObject* o = ref.Get();
            if (!o)
                continue;
            // With handles: a handler may destroy or disable a sibling handler.
            std::vector<std::pair<H*, Ref<Component>>> handlers;
            for (H* handler : LiveComponents<H>(*o))
                handlers.emplace_back(handler, dynamic_cast<Component*>(handler));
            if (handlers.empty())
                continue;
            if (!first)
                first = o;
            for (const auto& entry : handlers)
            {
                H* handler = entry.first;
                if (entry.second && entry.second->IsActiveAndEnabled())
                    Runtime::Guard("UI event handler", [&] { (handler->*method)(eventData); });
            }
            if (eventData.IsUsed())
                break;
        }
        return first;
    }
};

} // namespace Engine::UI
