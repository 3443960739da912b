/*
 * Builds a hemisphere mesh with wire lines in heap arrays and draws it through OpenGL, either as
 * built or with z negated. BuildOrbitDome frees the old arrays, then fills a grid of n columns
 * around the axis and k latitude steps, from which both faces and lines take their points. The
 * draw methods only read the arrays, which belong to the dome until Free, so a plain copy of the
 * struct shares them.
 */
#include "gfxcontext/OrbitDome.h"

#include "gfx/gl/Wgl.h"

#include <cmath>
#include <numbers>

namespace
{
// Advances the caller's pointer, so consecutive calls fill an array in order.
void Put(float*& out, double x, double y, double z)
{
    *out++ = (float)x;
    *out++ = (float)y;
    *out++ = (float)z;
}

// The vertex mirrored by s, after its direction as the normal (unless it is near the centre).
void Vertex(float const* v, float s)
{
    // The normal is computed from the mirrored z, so it points outwards on the lower half as well.
    const float z = s * v[2];
    const float length = std::sqrt(v[0] * v[0] + v[1] * v[1] + z * z);
    if (length > 1e-4f) glNormal3f(v[0] / length, v[1] / length, z / length);
    glVertex3f(v[0], v[1], z);
}
} // namespace

void SOrbitDome::DrawFaces(bool upper) const
{
    const float s = upper ? 1.0f : -1.0f;
    glBegin(GL_TRIANGLES);
    for (int i = 0; i < nCapTriangles * 3; ++i)
        Vertex(pCap + 3 * i, s);
    glEnd();
    glBegin(GL_QUADS);
    for (int i = 0; i < nQuads * 4; ++i)
        Vertex(pQuads + 3 * i, s);
    glEnd();
}

void SOrbitDome::DrawLines(bool upper) const
{
    const float s = upper ? 1.0f : -1.0f;
    for (int l = 0; l < nLines; ++l)
    {
        glBegin(GL_LINE_STRIP);
        for (int i = 0; i < pLineCounts[l]; ++i)
            Vertex(pLines[l] + 3 * i, s);
        glEnd();
    }
}

// Resetting all members afterwards makes a second call harmless, and BuildOrbitDome can start with
// it.
void SOrbitDome::Free()
{
    for (int l = 0; l < nLines; ++l)
        delete[] pLines[l];
    delete[] pLines;
    delete[] pLineCounts;
    delete[] pQuads;
    delete[] pCap;
    *this = SOrbitDome();
}

SOrbitDome& BuildOrbitDome(SOrbitDome& dome, double radius, double lift, int meridians, int parallels,
                           int segmentsPerMeridian, int stepsPerParallel)
{
    dome.Free();
    if (meridians < 1 || parallels < 0 || segmentsPerMeridian < 0 || stepsPerParallel < 0) return dome;
    const double pi = std::numbers::pi;
    // With 4 meridians of 2 segments n is 12; with 1 parallel and 1 step k is 4, so latitude rows
    // lie 22.5 degrees apart.
    const int n = meridians * (segmentsPerMeridian + 1);
    const int k = (parallels + 1) * (stepsPerParallel + 1);
    // The wrap gives column n exactly the angle of column 0, so the seam closes without a gap.
    auto theta = [&](int i) { return 2 * pi * (i % n) / n; };
    auto phi = [&](int j) { return pi / 2 * j / k; };
    auto surface = [&](float*& out, double r, int j, int i)
    {
        Put(out, r * std::cos(phi(j)) * std::cos(theta(i)), r * std::cos(phi(j)) * std::sin(theta(i)),
            r * std::sin(phi(j)));
    };

    // The last latitude step narrows to the pole and is made of triangles; the k - 1 steps below
    // it are quadrilaterals. With k = 1 the cap alone reaches down to the equator.
    dome.nCapTriangles = n;
    dome.pCap = new float[(size_t)n * 9];
    float* out = dome.pCap;
    for (int i = 0; i < n; ++i)
    {
        surface(out, radius, k - 1, i);
        surface(out, radius, k - 1, i + 1);
        Put(out, 0, 0, radius);
    }

    dome.nQuads = n * (k - 1);
    dome.pQuads = new float[(size_t)dome.nQuads * 12];
    out = dome.pQuads;
    for (int j = 0; j + 1 < k; ++j)
        for (int i = 0; i < n; ++i)
        {
            surface(out, radius, j, i);
            surface(out, radius, j, i + 1);
            surface(out, radius, j + 1, i + 1);
            surface(out, radius, j + 1, i);
        }

    const double r = radius + lift;
    dome.nLines = meridians + parallels + 1;
    dome.pLineCounts = new int[dome.nLines];
    dome.pLines = new float*[dome.nLines];
    for (int m = 0; m < meridians; ++m)
    {
        const double t = 2 * pi * m / meridians;
        dome.pLineCounts[m] = k + 1;
        out = dome.pLines[m] = new float[(size_t)(k + 1) * 3];
        for (int j = 0; j < k; ++j)
            Put(out, r * std::cos(phi(j)) * std::cos(t), r * std::cos(phi(j)) * std::sin(t),
                r * std::sin(phi(j)));
        // The pole is written exactly, since the cosine of a rounded pi/2 need not be 0.
        Put(out, 0, 0, r);
    }
    // Line p = 0 is the equator. In the example above the step is 2 rows, so p = 1 lies at 45
    // degrees.
    for (int p = 0; p <= parallels; ++p)
    {
        const int l = meridians + p;
        dome.pLineCounts[l] = n + 1;
        out = dome.pLines[l] = new float[(size_t)(n + 1) * 3];
        for (int i = 0; i <= n; ++i)
            surface(out, r, p * (stepsPerParallel + 1), i);
    }
    return dome;
}
