#pragma once
// The one place the renderer includes OpenGL's headers: the types, the enums
// and the function typedefs. No GL function is linked; every one is looked up
// through the loader the app passes in. A browser build swaps this include for
// the GLES 3 header.
#include <GL/gl.h>
#include <GL/glext.h>

#include <functional>
#include <string>

namespace ravel {

// Looks up an OpenGL function of the current context by name (the platform's
// GetGlProcAddress).
using GlLoader = std::function<void*(const char*)>;

// Every function X-listed here is in both OpenGL 3.3 core and OpenGL ES 3.0.
#define RAVEL_GL_FUNCTIONS(X)                                    \
    X(decltype(&::glViewport), Viewport)                         \
    X(decltype(&::glClearColor), ClearColor)                     \
    X(decltype(&::glClear), Clear)                               \
    X(decltype(&::glEnable), Enable)                             \
    X(decltype(&::glDisable), Disable)                           \
    X(decltype(&::glBlendFunc), BlendFunc)                       \
    X(decltype(&::glDepthMask), DepthMask)                       \
    X(decltype(&::glDepthFunc), DepthFunc)                       \
    X(decltype(&::glCullFace), CullFace)                         \
    X(decltype(&::glFrontFace), FrontFace)                       \
    X(decltype(&::glPolygonOffset), PolygonOffset)               \
    X(decltype(&::glColorMask), ColorMask)                       \
    X(decltype(&::glDrawElements), DrawElements)                 \
    X(decltype(&::glDrawArrays), DrawArrays)                     \
    X(decltype(&::glReadPixels), ReadPixels)                     \
    X(decltype(&::glPixelStorei), PixelStorei)                   \
    X(decltype(&::glGenTextures), GenTextures)                   \
    X(decltype(&::glDeleteTextures), DeleteTextures)             \
    X(decltype(&::glBindTexture), BindTexture)                   \
    X(decltype(&::glTexImage2D), TexImage2D)                     \
    X(decltype(&::glTexSubImage2D), TexSubImage2D)               \
    X(decltype(&::glTexParameteri), TexParameteri)               \
    X(decltype(&::glGetError), GetError)                         \
    X(decltype(&::glGetString), GetString)                       \
    X(decltype(&::glFinish), Finish)                             \
    X(PFNGLACTIVETEXTUREPROC, ActiveTexture)                     \
    X(PFNGLBLENDFUNCSEPARATEPROC, BlendFuncSeparate)             \
    X(PFNGLGENBUFFERSPROC, GenBuffers)                           \
    X(PFNGLDELETEBUFFERSPROC, DeleteBuffers)                     \
    X(PFNGLBINDBUFFERPROC, BindBuffer)                           \
    X(PFNGLBUFFERDATAPROC, BufferData)                           \
    X(PFNGLBUFFERSUBDATAPROC, BufferSubData)                     \
    X(PFNGLCREATESHADERPROC, CreateShader)                       \
    X(PFNGLSHADERSOURCEPROC, ShaderSource)                       \
    X(PFNGLCOMPILESHADERPROC, CompileShader)                     \
    X(PFNGLGETSHADERIVPROC, GetShaderiv)                         \
    X(PFNGLGETSHADERINFOLOGPROC, GetShaderInfoLog)               \
    X(PFNGLDELETESHADERPROC, DeleteShader)                       \
    X(PFNGLCREATEPROGRAMPROC, CreateProgram)                     \
    X(PFNGLATTACHSHADERPROC, AttachShader)                       \
    X(PFNGLLINKPROGRAMPROC, LinkProgram)                         \
    X(PFNGLGETPROGRAMIVPROC, GetProgramiv)                       \
    X(PFNGLGETPROGRAMINFOLOGPROC, GetProgramInfoLog)             \
    X(PFNGLDELETEPROGRAMPROC, DeleteProgram)                     \
    X(PFNGLUSEPROGRAMPROC, UseProgram)                           \
    X(PFNGLGETUNIFORMLOCATIONPROC, GetUniformLocation)           \
    X(PFNGLUNIFORM1IPROC, Uniform1i)                             \
    X(PFNGLUNIFORM1FPROC, Uniform1f)                             \
    X(PFNGLUNIFORM3FPROC, Uniform3f)                             \
    X(PFNGLUNIFORM4FPROC, Uniform4f)                             \
    X(PFNGLUNIFORMMATRIX3FVPROC, UniformMatrix3fv)               \
    X(PFNGLUNIFORMMATRIX4FVPROC, UniformMatrix4fv)               \
    X(PFNGLENABLEVERTEXATTRIBARRAYPROC, EnableVertexAttribArray) \
    X(PFNGLVERTEXATTRIBPOINTERPROC, VertexAttribPointer)         \
    X(PFNGLGENVERTEXARRAYSPROC, GenVertexArrays)                 \
    X(PFNGLDELETEVERTEXARRAYSPROC, DeleteVertexArrays)           \
    X(PFNGLBINDVERTEXARRAYPROC, BindVertexArray)

// The OpenGL functions the renderer calls, filled by name through a loader.
struct GlFunctions {
#define RAVEL_GL_DECLARE(type, name) type name = nullptr;
    RAVEL_GL_FUNCTIONS(RAVEL_GL_DECLARE)
#undef RAVEL_GL_DECLARE

    // Looks every function up ("gl" + name). False, with the first missing name
    // in *missing, when one cannot be found.
    bool Load(const GlLoader& loader, std::string* missing = nullptr);
};

}  // namespace ravel
