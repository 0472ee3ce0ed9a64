#pragma once

#include "Engine/Core/Math.h"

#include <memory>
#include <string>

struct SDL_Window;

namespace Engine::Gl
{

// An SDL window with an OpenGL 3.3 core context made current on it. Offscreen contexts use
// SDL's offscreen video driver (EGL, no display needed) and Mesa's software rasteriser unless
// LIBGL_ALWAYS_SOFTWARE says otherwise, so their frames are the same on every machine.
class GlContext
{
public:
    struct Options
    {
        int width = 540;
        int height = 960;
        bool offscreen = false;
        bool resizable = true;
        bool vsync = true;
        std::string title = "Cobbler";
    };

    // Null, with the reason in `error`, when no context can be made.
    static std::unique_ptr<GlContext> Create(const Options& options, std::string& error);
    ~GlContext();
    GlContext(const GlContext&) = delete;
    GlContext& operator=(const GlContext&) = delete;

    SDL_Window* Window() const { return window_; }
    bool IsOffscreen() const { return offscreen_; }
    Vector2Int WindowSize() const;
    Vector2Int DrawableSize() const;
    // "renderer name | version"
    std::string Description() const;
    void Swap();

private:
    GlContext() = default;

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool offscreen_ = false;
};

} // namespace Engine::Gl
