/*
 * Turns a requested cancellation into a TaskCanceled exception, and otherwise does nothing.
 */
#include "Engine/Async/CancellationToken.h"

#include "Engine/Async/TaskCanceled.h"

namespace Engine::Async
{

void CancellationToken::ThrowIfCancellationRequested() const
{
    if (IsCancellationRequested())
        throw TaskCanceled();
}

} // namespace Engine::Async
