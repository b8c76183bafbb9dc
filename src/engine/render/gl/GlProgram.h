#pragma once
#include <string>
#include <string_view>

#include "engine/render/gl/GlFunctions.h"

namespace ravel {

// A linked vertex + fragment shader pair. Every shader is written once, in the
// common ground of GLSL 3.30 and GLSL ES 3.00, without a #version line: Build
// puts "#version 330 core" or "#version 300 es" (with highp floats) in front.
class GlProgram {
public:
    GlProgram() = default;
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    static std::string Prefix(bool isGles);

    // False, with the compiler's or linker's words in *error, when it fails.
    bool Build(const GlFunctions& gl, bool isGles, std::string_view vertexSource, std::string_view fragmentSource,
               std::string* error);

    GLuint id() const { return program_; }
    // -1 when the program has no such (active) uniform.
    GLint Uniform(const char* name) const;
    void Use() const;

private:
    GLuint Compile(GLenum stage, bool isGles, std::string_view source, std::string* error);

    const GlFunctions* gl_ = nullptr;
    GLuint program_ = 0;
};

}  // namespace ravel
