#include "Engine/Gl/GlContext.h"

#include <SDL2/SDL.h>
#include <cstdlib>
#include <epoxy/gl.h>

namespace Engine::Gl
{

namespace
{
// SDL's video subsystem and the GL driver are loaded once and kept for the life of the
// process: unloading a GL driver buys nothing at run time, and Mesa's leaves allocations
// behind that leak checkers then cannot attribute. The first context picks the video driver.
bool LoadDriver(bool offscreen, std::string& error)
{
    static int loadedAs = -1; // -1: not yet, 0: display, 1: offscreen
    if (loadedAs >= 0)
    {
        if (loadedAs == (offscreen ? 1 : 0))
            return true;
        error =
            std::string("this process already uses SDL's '") + SDL_GetCurrentVideoDriver() + "' video driver";
        return false;
    }
    if (offscreen)
    {
        // Only effective before the first GL driver is loaded; an explicit setting wins.
        setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
    {
        error = std::string("SDL video: ") + SDL_GetError();
        return false;
    }
    if (SDL_GL_LoadLibrary(nullptr) != 0)
    {
        error = std::string("OpenGL library: ") + SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    loadedAs = offscreen ? 1 : 0;
    return true;
}
} // namespace

std::unique_ptr<GlContext> GlContext::Create(const Options& options, std::string& error)
{
    if (!LoadDriver(options.offscreen, error))
        return nullptr;
    std::unique_ptr<GlContext> context(new GlContext());
    context->offscreen_ = options.offscreen;

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // The renderer draws into its own multisampled framebuffer; the window's needs no depth.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.offscreen)
        flags |= SDL_WINDOW_HIDDEN;
    else if (options.resizable)
        flags |= SDL_WINDOW_RESIZABLE;
    context->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        options.width, options.height, flags);
    if (!context->window_)
    {
        error = std::string("SDL window: ") + SDL_GetError();
        return nullptr;
    }
    context->context_ = SDL_GL_CreateContext(context->window_);
    if (!context->context_)
    {
        error = std::string("OpenGL 3.3 core context: ") + SDL_GetError();
        return nullptr;
    }
    if (epoxy_gl_version() < 33)
    {
        error = "OpenGL 3.3 is needed, the driver offers " + std::to_string(epoxy_gl_version() / 10) + "." +
                std::to_string(epoxy_gl_version() % 10);
        return nullptr;
    }
    // Adaptive vsync where the driver has it, plain vsync otherwise; offscreen runs never wait.
    const bool vsync = options.vsync && !options.offscreen;
    if (!vsync || SDL_GL_SetSwapInterval(-1) != 0)
        SDL_GL_SetSwapInterval(vsync ? 1 : 0);
    return context;
}

GlContext::~GlContext()
{
    if (context_)
        SDL_GL_DeleteContext(context_);
    if (window_)
        SDL_DestroyWindow(window_);
}

Vector2Int GlContext::WindowSize() const
{
    Vector2Int size(0);
    SDL_GetWindowSize(window_, &size.x, &size.y);
    return size;
}

Vector2Int GlContext::DrawableSize() const
{
    Vector2Int size(0);
    SDL_GL_GetDrawableSize(window_, &size.x, &size.y);
    return size;
}

std::string GlContext::Description() const
{
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    return std::string(renderer ? renderer : "?") + " | " + (version ? version : "?");
}

void GlContext::Swap()
{
    SDL_GL_SwapWindow(window_);
}

} // namespace Engine::Gl
