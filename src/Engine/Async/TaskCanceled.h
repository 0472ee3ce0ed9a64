#pragma once

#include <stdexcept>

namespace Engine::Async
{

// The error a cancelled wait completes with. Cancellation is an expected outcome, so a task that
// ends with it is never reported as an unhandled error.
class TaskCanceled : public std::runtime_error
{
public:
    TaskCanceled() : std::runtime_error("the task was cancelled") {}
};

} // namespace Engine::Async
