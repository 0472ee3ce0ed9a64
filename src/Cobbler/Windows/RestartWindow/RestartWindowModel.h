#pragma once

namespace Windows::RestartWindow
{

// The restart window keeps no state of its own.
struct RestartWindowModel
{
};

} // namespace Windows::RestartWindow
