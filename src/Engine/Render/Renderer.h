#pragma once

#include "Engine/Core/Runtime.h"
#include "Engine/Render/Texture2D.h"

#include <memory>

namespace Engine
{

// Draws the loaded scenes once per frame. Attached to a runtime it runs in the frame's Render
// phase; hosts attach one (GL with a context, the null renderer without).
class Renderer
{
public:
    Renderer() = default;
    virtual ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Every enabled camera in depth order, then the UI.
    virtual void DrawFrame() = 0;
    // The last frame's pixels (rows bottom to top), or null when this renderer makes none.
    virtual std::unique_ptr<Texture2D> ReadFrame() = 0;

    void Attach(Runtime& runtime);
    void Detach();

private:
    Runtime* runtime_ = nullptr;
    Runtime::HandlerId handler_ = 0;
};

} // namespace Engine
