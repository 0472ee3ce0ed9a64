/*
 * Indexes the configured templates by view type and looks them up for the views factory.
 */
#include "Cobbler/UI/Windows/Factories/WindowsViewContainer.h"

#include "Engine/Core/Log.h"

namespace UI::Windows
{

void WindowsViewContainer::Initialize()
{
    // Lets Initialize run again without reporting each entry as a duplicate.
    views_.clear();
    for (const ViewTemplate& view : appViews)
    {
        if (views_.contains(view.type))
        {
            Engine::Log::Error("Windows container already has view with type : " + view.typeName);
            continue;
        }
        // Points into appViews, so changing that vector can invalidate the registry until
        // Initialize runs again.
        views_.emplace(view.type, &view);
    }
}

const WindowsViewContainer::ViewTemplate* WindowsViewContainer::GetView(std::type_index type,
                                                                        const std::string& typeName) const
{
    const auto found = views_.find(type);
    if (found != views_.end())
        return found->second;
    Engine::Log::Error("Windows container does not contain view with type : " + typeName);
    return nullptr;
}

} // namespace UI::Windows
