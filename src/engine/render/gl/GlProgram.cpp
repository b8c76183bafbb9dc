/*
 * Compiles two shader sources behind a common version prefix, links them and owns the resulting
 * program object. Build must succeed before Uniform or Use is called, since both go through the
 * function table it stores. A failing stage puts its log in *error, frees the objects made so far
 * and leaves no program behind.
 */
#include "engine/render/gl/GlProgram.h"

#include <vector>

namespace ravel {

// Needs the context current and the GlFunctions object still alive.
GlProgram::~GlProgram() {
    if (gl_ && program_) gl_->DeleteProgram(program_);
}

std::string GlProgram::Prefix(bool isGles) {
    return isGles ? "#version 300 es\nprecision highp float;\n" : "#version 330 core\n";
}

GLuint GlProgram::Compile(GLenum stage, bool isGles, std::string_view source, std::string* error) {
    // GLSL wants #version before any other code, so the prefix goes first.
    const std::string text = Prefix(isGles) + std::string(source);
    const GLchar* str = text.c_str();
    const GLint length = static_cast<GLint>(text.size());
    const GLuint shader = gl_->CreateShader(stage);
    gl_->ShaderSource(shader, 1, &str, &length);
    gl_->CompileShader(shader);
    GLint ok = GL_FALSE;
    gl_->GetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == GL_TRUE) return shader;
    GLint logLength = 0;
    gl_->GetShaderiv(shader, GL_INFO_LOG_LENGTH, &logLength);
    // At least one zeroed character, so log.data() is a valid empty string when the driver has no
    // log.
    std::vector<GLchar> log(static_cast<size_t>(logLength > 1 ? logLength : 1));
    gl_->GetShaderInfoLog(shader, static_cast<GLsizei>(log.size()), nullptr, log.data());
    if (error) *error = std::string(stage == GL_VERTEX_SHADER ? "vertex" : "fragment") + " shader: " + log.data();
    gl_->DeleteShader(shader);
    return 0;
}

bool GlProgram::Build(const GlFunctions& gl, bool isGles, std::string_view vertexSource,
                      std::string_view fragmentSource, std::string* error) {
    gl_ = &gl;
    const GLuint vs = Compile(GL_VERTEX_SHADER, isGles, vertexSource, error);
    if (!vs) return false;
    const GLuint fs = Compile(GL_FRAGMENT_SHADER, isGles, fragmentSource, error);
    if (!fs) {
        // Not attached to a program yet, so it has to be freed by hand.
        gl.DeleteShader(vs);
        return false;
    }
    program_ = gl.CreateProgram();
    gl.AttachShader(program_, vs);
    gl.AttachShader(program_, fs);
    gl.LinkProgram(program_);
    gl.DeleteShader(vs);  // freed with the program
    gl.DeleteShader(fs);
    GLint ok = GL_FALSE;
    gl.GetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (ok == GL_TRUE) return true;
    GLint logLength = 0;
    gl.GetProgramiv(program_, GL_INFO_LOG_LENGTH, &logLength);
    std::vector<GLchar> log(static_cast<size_t>(logLength > 1 ? logLength : 1));
    gl.GetProgramInfoLog(program_, static_cast<GLsizei>(log.size()), nullptr, log.data());
    if (error) *error = std::string("link: ") + log.data();
    gl.DeleteProgram(program_);
    // Zero keeps the destructor from deleting the same name again.
    program_ = 0;
    return false;
}

// A result of -1 can be stored and used as it is: the glUniform calls ignore that location.
GLint GlProgram::Uniform(const char* name) const { return gl_->GetUniformLocation(program_, name); }

void GlProgram::Use() const { gl_->UseProgram(program_); }

}  // namespace ravel
