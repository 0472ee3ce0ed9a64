#pragma once

#include <string>
#include <vector>

namespace Engine::Gl
{

// The renderer's GLSL, written so that desktop GL 3.3 core and GL ES 3.00 (WebGL 2, phones)
// compile the same text: only the #version line differs.
struct GlShaderSource
{
    const char* name;
    const char* vertex;
    const char* fragment;
};

class GlShaders
{
public:
    static constexpr const char* DesktopHeader = "#version 330 core\n";
    static constexpr const char* EsHeader = "#version 300 es\n";

    static const GlShaderSource& Mesh();
    static const GlShaderSource& Shadow();
    static const GlShaderSource& Background();
    static const GlShaderSource& Ui();
    static std::vector<const GlShaderSource*> All();
};

} // namespace Engine::Gl
