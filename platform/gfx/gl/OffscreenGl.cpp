/*
 * Defines the listed OpenGL functions for the process and passes their calls to a library opened
 * at run time. Get tries the load once: Load looks up the context functions into gLibrary and the
 * drawing functions into gGl, or returns a reason that Get keeps and prints. SetFile changes the
 * file name as long as no load has been tried. One macro list produces the pointer fields, the
 * lookups and the forwarding functions, so the three stay in step.
 */
#include "gfx/gl/OffscreenGl.h"
#include "host/Arx.h"
#include "os/CodePage.h"

#include <GL/gl.h>
#include <dlfcn.h>
#include <mutex>
#include <string>
#include <type_traits>

// The OpenGL functions the system calls: name, parameters, arguments. A module that calls one
// more fails to link until it is added here.
#define STV_GL_FUNCTIONS(X)                                                                                  \
    X(glBegin, (GLenum mode), (mode))                                                                        \
    X(glClear, (GLbitfield mask), (mask))                                                                    \
    X(glClearColor, (GLclampf red, GLclampf green, GLclampf blue, GLclampf alpha),                           \
      (red, green, blue, alpha))                                                                             \
    X(glClearDepth, (GLclampd depth), (depth))                                                               \
    X(glColor3f, (GLfloat red, GLfloat green, GLfloat blue), (red, green, blue))                             \
    X(glDepthFunc, (GLenum func), (func))                                                                    \
    X(glEnable, (GLenum cap), (cap))                                                                         \
    X(glEnd, (), ())                                                                                         \
    X(glFinish, (), ())                                                                                      \
    X(glGetDoublev, (GLenum pname, GLdouble * params), (pname, params))                                      \
    X(glLightModeli, (GLenum pname, GLint param), (pname, param))                                            \
    X(glLightfv, (GLenum light, GLenum pname, const GLfloat* params), (light, pname, params))                \
    X(glLoadIdentity, (), ())                                                                                \
    X(glLoadMatrixd, (const GLdouble* m), (m))                                                               \
    X(glMaterialfv, (GLenum face, GLenum pname, const GLfloat* params), (face, pname, params))               \
    X(glMatrixMode, (GLenum mode), (mode))                                                                   \
    X(glNormal3f, (GLfloat x, GLfloat y, GLfloat z), (x, y, z))                                              \
    X(glOrtho,                                                                                               \
      (GLdouble left, GLdouble right, GLdouble bottom, GLdouble top, GLdouble zNear, GLdouble zFar),         \
      (left, right, bottom, top, zNear, zFar))                                                               \
    X(glVertex2f, (GLfloat x, GLfloat y), (x, y))                                                            \
    X(glVertex3f, (GLfloat x, GLfloat y, GLfloat z), (x, y, z))                                              \
    X(glViewport, (GLint x, GLint y, GLsizei width, GLsizei height), (x, y, width, height))

namespace
{
// The library's own OpenGL functions; null until it is loaded.
struct SGlFunctions
{
// The leading :: names the global function; the field of the same name takes its pointer type from
// the declaration in GL/gl.h.
#define STV_GL_POINTER(name, params, args) decltype(&::name) name = nullptr;
    STV_GL_FUNCTIONS(STV_GL_POINTER)
#undef STV_GL_POINTER
};

std::mutex gMutex;
std::string gFile = "libOSMesa.so.8";
// Stays true after a failed load as well, so the file name and the outcome are then fixed for the
// life of the process.
bool gTried = false;
std::string gError;
gfx::COffscreenGl gLibrary;
SGlFunctions gGl;

// Loads the library and takes its functions; the reason when it cannot.
std::string Load()
{
    // Its own names stay out of the process's scope: the OpenGL functions there are these.
    void* handle = dlopen(gFile.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) return dlerror();
    std::string missing;
    // The lookups go on after a miss, but the first missing name is the one kept: a library
    // lacking glEnd and glOrtho is reported as having no glEnd.
    auto take = [&](auto& function, const char* name)
    {
        function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(dlsym(handle, name));
        if (!function && missing.empty()) missing = std::string("it has no ") + name;
    };
    take(gLibrary.CreateContextExt, "OSMesaCreateContextExt");
    take(gLibrary.DestroyContext, "OSMesaDestroyContext");
    take(gLibrary.MakeCurrent, "OSMesaMakeCurrent");
    // The pointers gather in a local first, so gGl keeps its nulls when a name is missing.
    SGlFunctions gl;
#define STV_GL_TAKE(name, params, args) take(gl.name, #name);
    STV_GL_FUNCTIONS(STV_GL_TAKE)
#undef STV_GL_TAKE
    if (!missing.empty())
    {
        // The pointers taken so far are useless after this; the returned reason keeps Get from
        // handing out gLibrary.
        dlclose(handle);
        return missing;
    }
    // The handle stays open from here, since the pointers in gGl and gLibrary lead into the
    // library.
    gGl = gl;
    return "";
}
} // namespace

namespace gfx
{
const COffscreenGl* COffscreenGl::Get()
{
    // Held through the load, so a second thread waits for the result instead of starting its own.
    std::lock_guard lock(gMutex);
    if (!gTried)
    {
        gTried = true;
        gError = Load();
    }
    if (gError.empty()) return &gLibrary;
    acutPrintf(L"\nThe OpenGL view cannot be drawn: the offscreen renderer %s cannot be loaded (%s).\n",
               os::Utf8ToWide(gFile).c_str(), os::Utf8ToWide(gError).c_str());
    return nullptr;
}

void COffscreenGl::SetFile(const char* file)
{
    std::lock_guard lock(gMutex);
    if (!gTried) gFile = file;
}
} // namespace gfx

extern "C"
{
// For glVertex2f this gives a function of x and y that calls gGl.glVertex2f(x, y) behind a null
// test. The pattern returns nothing, so it fits functions without a result.
#define STV_GL_FORWARD(name, params, args)                                                                   \
    void name params                                                                                         \
    {                                                                                                        \
        if (gGl.name) gGl.name args;                                                                         \
    }
    STV_GL_FUNCTIONS(STV_GL_FORWARD)
#undef STV_GL_FORWARD
}
