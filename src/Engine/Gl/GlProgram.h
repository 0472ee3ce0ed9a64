#pragma once

#include "Engine/Gl/GlShaders.h"

#include <epoxy/gl.h>
#include <string>

namespace Engine::Gl
{

// A linked shader program.
class GlProgram
{
public:
    // Throws std::runtime_error with the driver's log when a stage does not compile or link.
    GlProgram(const GlShaderSource& source, const char* versionHeader);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    void Use() const { glUseProgram(id_); }
    GLuint Id() const { return id_; }
    // -1 for a uniform the program does not use (GL ignores writes to -1). Callers look their
    // locations up once.
    GLint Uniform(const char* name) const { return glGetUniformLocation(id_, name); }

private:
    GLuint id_ = 0;
    std::string name_;
};

} // namespace Engine::Gl
