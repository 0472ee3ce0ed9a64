/*
 * Forwards a component's name and transform to its owning scene object, and reports enable changes
 * to the runtime.
 */
#include "Engine/Core/Component.h"

#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneObject.h"

namespace Engine
{

Component::~Component() = default;

Transform& Component::GetTransform() const
{
    // owner_ starts as null, so the component must be attached first.
    return owner_->GetTransform();
}

const std::string& Component::Name() const
{
    return owner_->Name();
}

void Component::SetEnabled(bool enabled)
{
    if (enabled_ == enabled)
        return;
    enabled_ = enabled;
    Runtime::Current().RefreshComponent(*this);
}

} // namespace Engine
