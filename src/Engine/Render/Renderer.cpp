/*
 * Ties DrawFrame to one runtime's Render phase, one registration at a time.
 */
#include "Engine/Render/Renderer.h"

namespace Engine
{

Renderer::~Renderer()
{
    Detach();
}

void Renderer::Attach(Runtime& runtime)
{
    Detach();
    runtime_ = &runtime;
    handler_ = runtime.AddFrameHandler(FramePhase::Render, [this] { DrawFrame(); });
}

void Renderer::Detach()
{
    // A runtime already gone or replaced must not be called.
    if (runtime_ && Runtime::Exists() && &Runtime::Current() == runtime_)
        runtime_->RemoveFrameHandler(handler_);
    runtime_ = nullptr;
    handler_ = 0;
}

} // namespace Engine
