// The offscreen OpenGL renderer's library, loaded with dlopen when the first rendering context is
// made, so that a process that draws no OpenGL view never loads it nor the compiler it brings.
// The OpenGL functions the system calls are defined beside it and go to the library's own; before
// it is loaded they do nothing, as OpenGL does without a current context.
#pragma once

#include <GL/osmesa.h>

namespace gfx
{
class COffscreenGl
{
public:
    // The library, loaded at the first call; null when it cannot be loaded, which each call
    // reports on the command line.
    static const COffscreenGl* Get();
    // Names the file to load in place of the system's library; it counts before the first load.
    static void SetFile(const char* file);

    decltype(&::OSMesaCreateContextExt) CreateContextExt = nullptr;
    decltype(&::OSMesaDestroyContext) DestroyContext = nullptr;
    decltype(&::OSMesaMakeCurrent) MakeCurrent = nullptr;
};
} // namespace gfx
