/*
 * Opens a lifecycle deferral on the current runtime when constructed and closes it when destroyed.
 */
#include "Engine/Core/DeferredLifecycle.h"

#include "Engine/Core/Runtime.h"

namespace Engine
{

DeferredLifecycle::DeferredLifecycle()
{
    Runtime::Current().BeginDeferLifecycle();
}
DeferredLifecycle::~DeferredLifecycle()
{
    Runtime::Current().EndDeferLifecycle();
}

} // namespace Engine
