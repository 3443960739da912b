// Records the primitives that the code under test hands to OpenGL (glBegin to glEnd, with the
// vertices and the normal in force at each), while passing every call on to OpenGL.
#pragma once

#include <array>
#include <functional>
#include <vector>

namespace GlSpy
{
struct SPrimitive
{
    unsigned mode;
    std::vector<std::array<float, 3>> vertices;
    std::vector<std::array<float, 3>> normals;
    // The model-view matrix at glBegin, in OpenGL's column order.
    std::array<double, 16> modelview;
};

// Starts a fresh record.
void Start();
// Stops recording and gives what was recorded.
std::vector<SPrimitive> Stop();
// What the drawing hands to OpenGL, drawn with a context current on a small bitmap.
std::vector<SPrimitive> Record(std::function<void()> const& draw);
} // namespace GlSpy
