/*
 * Builds a shader program from a vertex and a fragment source, or throws with the driver's log.
 * The constructor compiles both stages, links them and drops the stage objects, so a finished
 * GlProgram owns just the program name. A throwing constructor runs no destructor, so each failure
 * path deletes its own GL objects first.
 */
#include "Engine/Gl/GlProgram.h"

#include <stdexcept>
#include <vector>

namespace Engine::Gl
{
namespace
{
std::string InfoLog(GLuint object, bool program)
{
    GLint length = 0;
    program ? glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length)
            : glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    // The reported length includes the terminator and is 0 without a log; one zero byte then still
    // gives an empty string.
    std::vector<char> text(static_cast<std::size_t>(length > 1 ? length : 1), '\0');
    if (program)
        glGetProgramInfoLog(object, length, nullptr, text.data());
    else
        glGetShaderInfoLog(object, length, nullptr, text.data());
    return text.data();
}

GLuint Compile(GLenum stage, const char* header, const char* body, const std::string& name)
{
    const GLuint shader = glCreateShader(stage);
    // GL joins the strings in order, so the header comes before the body, where a #version line
    // has to be.
    const char* parts[] = {header, body};
    glShaderSource(shader, 2, parts, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok)
    {
        const std::string log = InfoLog(shader, false);
        glDeleteShader(shader);
        throw std::runtime_error("Shader '" + name + "' (" +
                                 (stage == GL_VERTEX_SHADER ? "vertex" : "fragment") + ", " + header +
                                 ") does not compile: " + log);
    }
    return shader;
}
} // namespace

GlProgram::GlProgram(const GlShaderSource& source, const char* versionHeader) : name_(source.name)
{
    const GLuint vertex = Compile(GL_VERTEX_SHADER, versionHeader, source.vertex, name_);
    GLuint fragment = 0;
    try
    {
        fragment = Compile(GL_FRAGMENT_SHADER, versionHeader, source.fragment, name_);
    }
    catch (...)
    {
        glDeleteShader(vertex);
        throw;
    }
    id_ = glCreateProgram();
    glAttachShader(id_, vertex);
    glAttachShader(id_, fragment);
    glLinkProgram(id_);
    // The linked program keeps its executable, so the stages are no longer needed.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(id_, GL_LINK_STATUS, &ok);
    if (!ok)
    {
        // The log has to be read before the program is deleted.
        const std::string log = InfoLog(id_, true);
        glDeleteProgram(id_);
        throw std::runtime_error("Shader '" + name_ + "' does not link: " + log);
    }
}

GlProgram::~GlProgram()
{
    glDeleteProgram(id_);
}

} // namespace Engine::Gl
